// The player as a whole: everything the client loads at the start, the home screen's counters, and player cards.
#include "server/frame/Feature.h"
#include "server/hero/Figures.h"
#include "server/hero/Gear.h"
#include "server/hero/Learning.h"
#include "server/hero/Stacks.h"
#include "server/hero/Stones.h"
#include "server/hero/Views.h"

namespace qen::server {
namespace {

// Gathers what other parts know about a hero into single replies. The loading reply and the
// counters are left open for the other features, which add their own entries through the `init`
// and `tips` hooks. A player card, in contrast, is put together here, from the shown hero's gear,
// skill and figures.
constexpr Rc NoSuchPlayer{604};

// Pairs each key of the loading reply with the item type listed under it. A further type of stack
// needs only a line here.
constexpr std::pair<const char*, ItemType> StackLists[] = {
    {"skillBooks", ItemType::SkillBook},         {"stuffs", ItemType::MonsterSoul},
    {"fragments", ItemType::Fragment},           {"treasureBoxs", ItemType::Case},
    {"treasureBoxKeys", ItemType::Key},          {"almightys", ItemType::Almighty},
    {"powerMedicines", ItemType::PowerMedicine},
};

Json::Value stacksJson(Hero& hero, ItemType type)
{
    // Made an array from the start, so that a type the hero has none of gives an empty list and
    // not null.
    Json::Value stacks(Json::arrayValue);
    for (const Stack& stack : hero.state<Stacks>().all) {
        if (stack.type == type)
            stacks.append(toJson(stack));
    }
    return stacks;
}

Json::Value getInit(Call& call)
{
    Hero& hero = call.hero;
    // An overloaded toJson cannot be passed by its name alone; the lambda picks the right one for
    // each item.
    const auto asJson = [](const auto& item) { return toJson(item); };

    Json::Value data = object({
        {"equipments", arrayOf(hero.state<Gear>().pieces, [&](const Piece& piece) { return toJson(hero, piece); })},
        {"skills", arrayOf(hero.state<Skills>().all, asJson)},
        {"soulstones", arrayOf(hero.state<Stones>().all, asJson)},
        {"talents", talentPagesJson(hero)},
    });
    for (const auto& [name, type] : StackLists)
        data[name] = stacksJson(hero, type);
    runHooks(&Feature::init, hero, data);
    // Written after the hooks, so it shows the hero with whatever they changed.
    data["player"] = playerJson(hero);
    return data;
}

Json::Value tips(Call& call)
{
    Json::Value counters = object();
    runHooks(&Feature::tips, call.hero, counters);
    return counters;
}

Json::Value view(Call& call)
{
    // Two heroes are involved: `shown` supplies the contents of the card, and the caller is the
    // one it is drawn up for.
    Hero& shown = found(call.area.findHero(call.params.id("id")), NoSuchPlayer);
    const LearntSkill* skill = chosenSkill(shown);

    Json::Value card = cardJson(shown, call.hero);
    card["wears"] = arrayOf(wornPieces(shown), [&](const Piece* piece) { return toJson(shown, *piece); });
    // Without a chosen skill the key is still there, holding null.
    card["skill"] = skill ? toJson(*skill) : Json::Value();
    card["effect"] = effectsJson(figuresOf(shown).effects);
    return card;
}

const Feature::Registration Registered({
    .name = "player",
    .services = {{"player.getInit", getInit}, {"player.tips", tips}, {"player.view", view}},
});

} // namespace
} // namespace qen::server
