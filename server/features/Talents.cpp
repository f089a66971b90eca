// Talents: the five of a page are raised in turn, round after round, for stars.
#include "server/frame/Feature.h"
#include "server/hero/Deeds.h"
#include "server/hero/Learning.h"
#include "server/hero/Views.h"
#include "server/hero/Wallet.h"

#include <algorithm>

namespace qen::server {
namespace {

// The talent screen shows these as the texts "talentUpdate_info_%d".
constexpr Rc StarsLack{801};
constexpr Rc PageMastered{802};
constexpr Rc NoSuchPage{803};
constexpr Rc LevelTooLow{804};

/// The level whose turn it is on that page; null once all are at their highest.
const Talent* nextInTurn(Hero& hero, const std::string& page)
{
    const std::map<int, int>& reached = hero.state<Talents>().reached;
    const Talent* next = nullptr;
    for (const TalentCate& category : hero.tables.m_talentCateMap) {
        const auto own = reached.find(category.code);
        const int code = own == reached.end() ? category.initTalent : hero.tables.m_talentMap[own->second].nextUpdate;
        const Talent* step = hero.tables.m_talentMap.find(code);
        if (category.page == page && step && (!next || step->index < next->index))
            next = step;
    }
    return next;
}

Json::Value update(Call& call)
{
    Hero& hero = call.hero;
    const std::string page = call.params.text("page");
    require(std::ranges::count(call.tables.m_talentCateMap, page, &TalentCate::page) > 0, NoSuchPage);
    const Talent& talent = found(nextInTurn(hero, page), PageMastered);
    require(hero.level() >= talent.userLevel, LevelTooLow);
    spend(hero, ItemType::Sbp, talent.updateSbp, StarsLack);

    hero.state<Talents>().reached[talent.cate] = talent.code;
    record(hero, Deeds::TalentRaised);
    if (talent.last)
        return object(
            {{"updateQlty", true}, {"talents", talentPagesJson(hero)[page]}, {"playerInfo", playerJson(hero)}});
    return object({{"updateQlty", false}, {"talents", talentJson(hero, talent.code)}, {"player", playerJson(hero)}});
}

const Feature::Registration Registered({.name = "talents", .services = {{"talent.update", update}}});

} // namespace
} // namespace qen::server
