/*
 * Keeps an atomic count, raised by guards and lowered by excuses, on which a thread can sleep
 * until nothing is left to wait for.
 */
#include "engine/net/Transfers.h"

#include <atomic>

namespace qen::Transfers {
namespace {

std::atomic<int> underWay = 0;

} // namespace

Guard::Guard()
{
    ++underWay;
}

// A copy counts too, as its destructor will count down.
Guard::Guard(const Guard&) : Guard() {}

Guard::~Guard()
{
    if (--underWay == 0)
        underWay.notify_all();
}

Excuse::Excuse()
{
    --underWay;
    underWay.notify_all();
}

Excuse::~Excuse()
{
    ++underWay;
}

void waitUntilIdle()
{
    for (int count = underWay; count > 0; count = underWay)
        underWay.wait(count);
}

} // namespace qen::Transfers
