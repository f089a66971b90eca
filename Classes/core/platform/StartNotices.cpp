/*
 * Queues notices first in, first out.
 */
#include "core/platform/StartNotices.h"

#include <algorithm>
#include <deque>

namespace qen::StartNotices {
namespace {

std::deque<Notice>& pending()
{
    // Built on the first call, so a post() from another file's static initialisation finds it
    // ready.
    static std::deque<Notice> notices;
    return notices;
}

} // namespace

void post(std::string key, std::string argument)
{
    // While a key waits, a second post of it is dropped with its argument.
    if (std::ranges::none_of(pending(), [&key](const Notice& notice) { return notice.key == key; }))
        pending().push_back({std::move(key), std::move(argument)});
}

std::optional<Notice> next()
{
    if (pending().empty())
        return std::nullopt;
    Notice notice = std::move(pending().front());
    pending().pop_front();
    return notice;
}

} // namespace qen::StartNotices
