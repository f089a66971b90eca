/*
 * Holds the helpers that the event pages share. The check-in pages pass the result of
 * claimStateOfDay() to showClaim(), which turns it into signs and a button; pages with other rules
 * can work out a ClaimState of their own.
 */
#include "shop/activity/EventParts.h"

#include "common_widget/reward/PublicUtility.h"
#include "data/InfoMap.h"

#include <fmt/format.h>

#include <chrono>

namespace qen {
namespace {

constexpr int BelowPopUps = 1;
constexpr std::chrono::hours ZoneOffset{8};

struct DateAndHour {
    int year;
    int month;
    int day;
    int hour;
};

DateAndHour dateOf(JsonView timestamp)
{
    using namespace std::chrono;
    // The offset is added to the time itself, so the UTC calendar functions below yield local
    // values. A timestamp of 72000000 is 20:00 UTC on 1 January 1970 and comes out as 2 January,
    // hour 4. Minutes are dropped.
    const auto local = floor<hours>(sys_time<milliseconds>(milliseconds(timestamp.asInt64()))) + ZoneOffset;
    const sys_days midnight = floor<days>(local);
    const year_month_day date(midnight);
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>((local - midnight).count())};
}

} // namespace

std::shared_ptr<Layout> addEventLayout(Node& screen, std::string_view name)
{
    return screen.add<Layout>(fmt::format("ui_layout_activity/ui_layout_{}.json", name), BelowPopUps);
}

std::string periodText(JsonView event)
{
    const DateAndHour start = dateOf(event["start"]);
    const DateAndHour end = dateOf(event["end"]);
    return text("duration", start.year, start.month, start.day, start.hour, end.year, end.month, end.day, end.hour);
}

ClaimState claimStateOfDay(int day, int today, bool isTodayOpen)
{
    if (day > today)
        return ClaimState::NotYet;
    // A past day counts as claimed whether or not its reward was taken.
    return day == today && isTodayOpen ? ClaimState::Open : ClaimState::Claimed;
}

void showClaim(Widget& row, ClaimState state, Widget::Callback claim)
{
    row.show("img_not_yet", state == ClaimState::NotYet);
    row.show("img_claimed", state == ClaimState::Claimed);
    row.show("img_lit", state == ClaimState::Open);
    row.show("ui_btn_get", state == ClaimState::Open);
    // The handler is attached in every state; hiding the button is what keeps a row that is not
    // open from claiming.
    row.onTap("ui_btn_get", std::move(claim));
}

void floatRewards(const Reply& reply)
{
    PublicUtility::showRewardsAnim(reply.data()["rewards"]);
}

} // namespace qen
