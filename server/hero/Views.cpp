/*
 * Builds the client's JSON out of a hero's state and the game's tables, without storing anything.
 * Small shapes are the base of larger ones: the nameplate grows into the figures, and those into
 * the player object or the card. Belongings start from a common head of type, code and id, to
 * which each toJson adds its own fields.
 */
#include "server/hero/Views.h"

#include "server/frame/Feature.h"
#include "server/hero/Figures.h"
#include "server/hero/Friends.h"
#include "server/hero/Gear.h"
#include "server/hero/Learning.h"
#include "server/hero/Levels.h"
#include "server/hero/Mailbox.h"
#include "server/hero/Power.h"
#include "server/hero/Stacks.h"
#include "server/hero/Stones.h"
#include "server/hero/Wallet.h"

namespace qen::server {
namespace {

// The client's key for each balance in the player object. A key need not resemble the type's name:
// "huntRune" is the balance of Sign1.
constexpr std::pair<const char*, ItemType> Currencies[] = {
    {"coins", ItemType::Coins},
    {"cny", ItemType::Cny},
    {"sbp", ItemType::Sbp},
    {"fsp", ItemType::Fbp},
    {"mgp", ItemType::Mgp},
    {"whitePowder", ItemType::WhitePowder},
    {"goldenPowder", ItemType::GoldenPowder},
    {"huntRune", ItemType::Sign1},
    {"skillUpdateRune", ItemType::Sign2},
    {"refreshRune", ItemType::Sign3},
};

Json::Value itemJson(ItemType type, int code, Id id)
{
    return object({{"type", static_cast<int>(type)}, {"code", codeText(code)}, {"id", id}});
}

// What playerJson and cardJson share. The figures are worked out once, and both the stats and "fc"
// are taken from that one result.
Json::Value figuresJson(Hero& hero)
{
    const Figures figures = figuresOf(hero);
    Json::Value json = nameplateJson(hero);
    addStats(json, figures.stats);
    json["fc"] = figures.might;
    return json;
}

} // namespace

Json::Value playerJson(Hero& hero)
{
    Json::Value player = figuresJson(hero);
    player["key"] = std::to_string(hero.key());
    player["exp"] = hero.identity().exp;
    player["maxLevel"] = isAtMaxLevel(hero);
    player["power"] = powerOf(hero);
    player["bagLimit"] = bagLimit(hero);
    player["wears"] = arrayOf(hero.state<Gear>().worn);
    // The id of a learnt skill, not its code.
    player["skill"] = hero.state<Skills>().chosen;
    for (const auto& [name, currency] : Currencies)
        player[name] = balance(hero, currency);
    // Run last, so that the features get an object in which all the fields above are already set.
    runHooks(&Feature::attributes, hero, player);
    return player;
}

Json::Value nameplateJson(Hero& hero)
{
    const Identity& identity = hero.identity();
    return object({{"id", hero.id()},
                   {"nickname", identity.nickname},
                   {"sex", identity.sex},
                   {"level", identity.level},
                   {"vip", identity.vip}});
}

Json::Value cardJson(Hero& hero, Hero& viewer)
{
    Json::Value card = figuresJson(hero);
    card["isFriend"] = areFriends(viewer, hero);
    return card;
}

// Needs the hero only for the tables: the resale bonus and the stats are derived from them at each
// call, not kept in the piece.
Json::Value toJson(Hero& hero, const Piece& piece)
{
    Json::Value json = itemJson(ItemType::Equipment, piece.code, piece.id);
    json["level"] = piece.level;
    json["attach"] = piece.attach;
    json["suit"] = static_cast<int>(piece.suit);
    // Ids of the mounted stones; removeStone leaves a 0 where one was taken out.
    json["slot"] = arrayOf(piece.slots);
    const LevelCost bonus = resaleBonus(hero.tables, piece);
    json["sellCoins"] = bonus.coins;
    json["sellMgps"] = bonus.mgps;
    addStats(json, statsOf(hero.tables, piece));
    return json;
}

Json::Value toJson(const Stack& stack)
{
    Json::Value json = itemJson(stack.type, stack.code, stack.id);
    json["amount"] = stack.amount;
    return json;
}

Json::Value toJson(const Stone& stone)
{
    Json::Value json = itemJson(ItemType::SoulStone, stone.code, stone.id);
    json["level"] = stone.level;
    json["exp"] = stone.exp;
    return json;
}

Json::Value toJson(const LearntSkill& skill)
{
    Json::Value json = itemJson(ItemType::Skill, skill.code, skill.id);
    // The level is read from the code, so learning a higher level means having another code.
    json["level"] = Skill::levelOf(skill.code);
    return json;
}

// The lambda picks the SubItem form of toJson, as the name of an overloaded function alone would
// not tell arrayOf which one is meant. The items are thus shown with "count" and without an id.
Json::Value toJson(const Mail& mail)
{
    return object({{"id", mail.id},
                   {"title", mail.title},
                   {"content", mail.content},
                   {"createTime", mail.sentAt},
                   {"isRead", mail.isRead},
                   {"isAccept", mail.isAccepted},
                   {"rewards", arrayOf(mail.items, [](SubItem item) { return toJson(item); })}});
}

Json::Value toJson(SubItem item)
{
    return object({{"type", static_cast<int>(item.type)}, {"code", codeText(item.code)}, {"count", item.amount}});
}

Json::Value talentJson(Hero& hero, int code)
{
    return object({{"code", codeText(code)}, {"cate", codeText(hero.tables.m_talentMap[code].cate)}});
}

Json::Value talentPagesJson(Hero& hero)
{
    Json::Value pages = object();
    // Indexing creates a page as null and append makes it an array, so a page without talents is
    // absent from the result. Each category contributes one talent, the one it has reached.
    for (const auto& [category, code] : hero.state<Talents>().reached)
        pages[hero.tables.m_talentCateMap[category].page].append(talentJson(hero, code));
    return pages;
}

} // namespace qen::server
