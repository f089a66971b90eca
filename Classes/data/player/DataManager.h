// The player's state as the server last reported it: named JSON sections, the set-up of the next fight, and a few
// values that one screen hands to the next. Main thread only.
//
// Lists are sorted and replaced while screens are open. A reference, pointer or JsonView into the store is good only
// until the next change: keep an entry's id or code, or a copy of it, and look it up again.
#pragma once

#include "data/ItemType.h"
#include "data/combat/CombatSetup.h"
#include "engine/io/Json.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace qen {

constexpr int BodyPositions = 6;
constexpr int SoulStoneSlots = 3;

/// What an equipment's "suit" can be.
namespace Suit {
constexpr int None = 0;
constexpr int Piece = 1;
constexpr int Upgraded = 2;
} // namespace Suit

class DataManager {
public:
    // Sections

    /// For writing; a missing section is created as null.
    Json::Value& operator[](std::string_view name) { return memberOf(m_root, name); }
    /// For reading.
    JsonView section(std::string_view name) const { return JsonView(m_root)[name]; }
    /// A member of the section "attribute", such as "level" or "coins".
    JsonView attribute(std::string_view name) const { return section("attribute")[name]; }

    /// Nothing was loaded yet, or the player logged out.
    bool isNUll() const { return m_root.isNull(); }
    /// Drops every section. The combat set-up and the hand-over values stay.
    void clear() { m_root = Json::Value(); }
    /// Rebuilds every section from a reply to "player.getInit". A refusal changes nothing and answers false.
    bool appendInitData(JsonView reply);
    /// Whether the data of a reply to "player.getInit" holds a hero, as a sound one always does.
    static bool holdsHero(JsonView data);
    /// Sets a section to a reply's "data". A refusal changes nothing and answers false.
    bool appendData(std::string_view name, JsonView reply);
    /// Gives every page of "talents" one entry per category, a "demo" one for a talent that is not learnt yet.
    void clssifyTalents();

    // Lists

    /// Removes every element with the "id" of `value`, else with its "code", else equal to it.
    static void remove(Json::Value& array, JsonView value);
    /// The position of the first element whose member `key` reads `text`, or -1.
    static int findIndexOfValue(JsonView array, std::string_view key, std::string_view text);
    /// The first such entry of a section that is a list; null when there is none.
    JsonView findById(std::string_view name, std::uint64_t id) const;
    JsonView findByCode(std::string_view name, int code) const;

    // The bag

    /// The list that holds items like this one. For what the bag cannot hold, an empty list that is not kept.
    Json::Value& getItemMap(JsonView item);
    /// The bag's own entry for an item, by "id" if it has one, else by "code"; nullptr when it is gone.
    Json::Value* findItem(JsonView item);
    /// The "amount" of a stacking item in the bag.
    int amountOf(ItemType type, int code) const;
    /// The key in the bag that opens a box, and the first box in the bag that a key opens; nullptr for none.
    Json::Value* getKeyByCase(int boxCode);
    Json::Value* getACase(int keyCode);
    /// The picture of the badge that names an item's kind.
    static const char* getTypeFntName(ItemType type);

    /// Takes `count` from a stack and removes it when it runs out. An equipment goes whatever the count.
    void subItem(JsonView item, int count);
    void subItemsById(JsonView item, int count);
    void subItemsByCode(JsonView item, int count);
    /// For equipment and soul stones.
    void removeBagThingsByTypeId(ItemType type, std::uint64_t id);
    /// For stacking items.
    void removeBagThingsByTypeCode(ItemType type, int code, int count);

    // Equipment

    /// The number of equipments.
    int getGoodsCount() const;
    JsonView findEquipment(std::uint64_t id) const;
    /// Null when nothing is worn there.
    JsonView wornEquipment(int bodyPos) const;
    bool isWeared(JsonView equipment) const;
    /// How many worn pieces have this quality and this Suit value.
    int countSuit(int qlty, int suit) const;
    /// Its name, after that of its suit.
    static std::string getEquipFullName(JsonView equipment);
    /// A suit's effects in colour markup, one a line; those that `worn` pieces reach are lit.
    static std::string getSuitDesc(int qlty, int worn, bool upgraded);
    /// The same lines, each with what the upgrade adds.
    static std::string getSuitUpdateDesc(int qlty);

    void removeEquipByIds(JsonView ids);
    /// Replaces the equipment of the same id and sorts its list again.
    void replaceEquipment(JsonView equipment);
    /// Sorts one body position with fresh keys, as is needed after putting a piece on or taking it off.
    void resortEquipments(int bodyPos);

    // Soul stones

    void addSoulStone(JsonView stone);
    /// The stone of the same id takes its "exp" and "level".
    void modifySoulStone(JsonView stone);
    void removeSoulStoneByIds(JsonView ids);
    void refreshEquipedStone();
    /// Whether it was mounted in an equipment at the last refresh.
    bool isEquipedStone(std::uint64_t id) const { return m_equipedStones.contains(id); }
    /// Mounted stones first, then by kind and level.
    void sortSoulByBag();
    void sortSoulByID();

    // Sorting

    /// Answers false when `a` belongs before `b`, and true otherwise, also for equal keys.
    using SortRule = bool (DataManager::*)(Json::Value& a, Json::Value& b) const;

    /// As in `sort(goods, &DataManager::shopPropRule)`. Leaves anything but an array alone.
    void sort(Json::Value& array, SortRule rule) const;
    /// The rule of the bag's list for a type; nullptr for what the bag cannot hold.
    static SortRule bagSortRule(ItemType type);

    /// Keeps its key in each element as "hashcode".
    bool equipmentSortRule(Json::Value& a, Json::Value& b) const;
    bool skillbookSortRule(Json::Value& a, Json::Value& b) const;
    bool fragSortRule(Json::Value& a, Json::Value& b) const;
    bool almightysRule(Json::Value& a, Json::Value& b) const;
    bool monsterSoulSortRule(Json::Value& a, Json::Value& b) const { return byCodeRule(a, b); }
    bool BoxKeyRule(Json::Value& a, Json::Value& b) const { return byCodeRule(a, b); }
    bool powerPointRule(Json::Value& a, Json::Value& b) const { return byCodeRule(a, b); }
    bool pointSortRule(Json::Value& a, Json::Value& b) const { return byCodeRule(a, b); }
    bool skillsSortRule(Json::Value& a, Json::Value& b) const { return byCodeRule(b, a); }
    bool soulstoneSortRuleByBag(Json::Value& a, Json::Value& b) const;
    bool soulstoneSortRuleByID(Json::Value& a, Json::Value& b) const;
    bool sortRuleForBoxResult(Json::Value& a, Json::Value& b) const;
    bool rewardsSortRule(Json::Value& a, Json::Value& b) const;
    /// Descending, as text: "9" comes before "10".
    bool byCodeRule(Json::Value& a, Json::Value& b) const;
    bool sortRuleForActivityChange(Json::Value& a, Json::Value& b) const;
    bool shopPropRule(Json::Value& a, Json::Value& b) const;
    bool rechargeSortRule(Json::Value& a, Json::Value& b) const;
    bool shopBlackRule(Json::Value& a, Json::Value& b) const;
    bool rankingSortRule(Json::Value& a, Json::Value& b) const;
    bool sortRuleForServerList(Json::Value& a, Json::Value& b) const;

    // The next fight

    /// Fills m_levelInfo and m_playerInfo from the "data" of a prepare reply; does nothing if either is null.
    void setLevelInfo4Combat(const PointBase* stage, JsonView data, int grade, std::uint64_t targetId);

    LevelInfo m_levelInfo;
    PlayerInfo m_playerInfo;
    Json::Value m_assistFriend;   ///< Null when nobody assists.
    Json::Value m_challengeInfo;  ///< The tower floor being fought.
    bool m_worldUnlocked = false; ///< The last win opened a world; the world list clears it.
    bool m_sbpGained = false;     ///< The stage m_sbpPointCode just gained its mark; the stage list clears it.
    std::string m_sbpPointCode;

private:
    void classifyInitData(JsonView data);
    void classifyPoints(JsonView points);
    void classifyActivityMaps(JsonView maps);
    void classifyBag(JsonView data);
    void addSkills(JsonView owned);

    /// The list of one body position; m_nowhere for a position that does not exist.
    Json::Value& equipmentsAt(int bodyPos);
    Json::Value& nowhere() { return m_nowhere = Json::arrayValue; }
    int genEquipHashCode(JsonView equipment) const;

    Json::Value m_root;
    Json::Value m_nowhere;
    std::set<std::uint64_t> m_equipedStones;
};

} // namespace qen
