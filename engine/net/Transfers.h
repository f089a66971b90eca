// Counts the network transfers under way in the whole process, so that simulated time can stand still for them.
#pragma once

namespace qen::Transfers {

/// One transfer, for as long as it lives. Take it on the thread that asks for the transfer, and let it go only once
/// the result is where the main thread will find it.
class Guard {
public:
    Guard();
    Guard(const Guard&);
    Guard& operator=(const Guard&) = default;
    ~Guard();
};

void waitUntilIdle();

} // namespace qen::Transfers
