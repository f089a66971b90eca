// Power as the top bar sees it: its countdown, and buying more.
#include "server/hero/Power.h"

#include "server/frame/Feature.h"
#include "server/hero/Deeds.h"
#include "server/hero/Views.h"
#include "server/hero/Wallet.h"

namespace qen::server {
namespace {

// Reports the hero's power with the wait for the next point, and sells more for diamonds. The
// deeds recorded today serve as the count of purchases, which sets both the price and whether
// another is allowed.
constexpr Rc DiamondsLack{906};
constexpr Rc BoughtEnough{907};
constexpr Rc PowerFull{908};

int boughtToday(Hero& hero)
{
    return tallyToday(hero, Deeds::PowerBought).sum;
}

int price(Hero& hero)
{
    // Depends on how many were bought today, so it must be read before a purchase is recorded.
    return hero.tables.nthPrice("buyPowerCny", boughtToday(hero));
}

Json::Value recover(Call& call)
{
    const Time wait = timeToNextPower(call.hero);
    // Rounds up to whole seconds, so that 1.2 seconds left show as 2, and 0 only appears when no
    // wait remains.
    return object(
        {{"power", powerOf(call.hero)}, {"full", isPowerFull(call.hero)}, {"dtime", (wait + Second - 1) / Second}});
}

Json::Value info(Call& call)
{
    return object({{"cny", price(call.hero)}, {"times", boughtToday(call.hero)}});
}

Json::Value buy(Call& call)
{
    Hero& hero = call.hero;
    require(!isPowerFull(hero), PowerFull);
    // The VIP level adds its own purchases to the daily number: 3 plus 2 would allow a fifth but
    // not a sixth.
    require(boughtToday(hero) < call.tables.intSetting("buyPowerMaxTimes") + hero.vipInfo().buyPower, BoughtEnough);
    spend(hero, ItemType::Cny, price(hero), DiamondsLack);
    addPower(hero, call.tables.intSetting("buyPowerAmount"));
    record(hero, Deeds::PowerBought);
    return playerJson(hero);
}

const Feature::Registration Registered({
    .name = "power",
    .services = {{"player.recover", recover}, {"recoverpower.info", info}, {"recoverpower.buy", buy}},
});

} // namespace
} // namespace qen::server
