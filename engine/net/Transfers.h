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

/// While it lives, one transfer that is being held up on purpose is not waited for.
class Excuse {
public:
    Excuse();
    Excuse(const Excuse&) = delete;
    Excuse& operator=(const Excuse&) = delete;
    ~Excuse();
};

void waitUntilIdle();

} // namespace qen::Transfers
