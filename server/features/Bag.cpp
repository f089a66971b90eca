// What a hero does with the things in the bag: wearing, merging, drinking, opening and selling them.
#include "data/Items.h"
#include "server/frame/Feature.h"
#include "server/hero/Deeds.h"
#include "server/hero/Gear.h"
#include "server/hero/Power.h"
#include "server/hero/Rewards.h"
#include "server/hero/Stacks.h"
#include "server/hero/Views.h"
#include "server/hero/Wallet.h"

namespace qen::server {
namespace {

// Each service finds the piece or stack that the request names by its id, checks or takes what the
// deed costs, and pays out through the wallet, the powder or the rewards. The two lookups at the
// top serve the whole of the feature: one hands out the piece itself, the other just the code of a
// stack, with which the tables are then read. The hero's state is put into the reply last, so that
// it shows the bag and purse as the deed has left them.
constexpr Rc FragmentsLack{302};
constexpr Rc LevelTooLow{308};
constexpr Rc NoSuchItem{330};
constexpr Rc NotThatMany{331};
constexpr Rc CoinsLack{332};
constexpr Rc KeysLack{1801};

// Reads just the list of drops from the table of boxes. unpack() finds the row by the code of the
// box, while dropType, size and key come from the TreasureBox record.
struct BoxContents {
    static constexpr const char* File = "treasurebox.csv";
    static constexpr const char* Key = "code";
    /// The dropType of a box that gives its whole list. Any other draws "size" entries from it.
    static constexpr int GivesAll = 2;

    std::vector<SubItem> drops;

    void read(const Row& row) { row.get("drops", drops); }
};

Piece& namedPiece(Call& call)
{
    // This is a reference to the hero's own piece, not a copy, so it must not be used once the
    // piece has been removed.
    return found(findPiece(call.hero, call.params.id("id")), NoSuchItem);
}

// Gives back the code by value and not the stack, so callers can go on using it after
// takeFromStack() has used the stack up. The type comes from the service, never from the request.
int namedStackCode(Call& call, ItemType type)
{
    return found(findStack(call.hero, type, call.params.id("id")), NoSuchItem).code;
}

Json::Value equip(Call& call)
{
    const Piece& piece = namedPiece(call);
    require(call.hero.identity().level >= call.tables.m_equipmentMap[piece.code].userLevel, LevelTooLow);
    wear(call.hero, piece);
    return playerJson(call.hero);
}

Json::Value merge(Call& call)
{
    const Fragment& fragment = call.tables.m_fragmentMap[namedStackCode(call, ItemType::Fragment)];
    // One merge uses up `size` fragments and makes one thing: with a size of 20, a stack of 45 is
    // left with 25.
    takeFromStack(call.hero, {ItemType::Fragment, fragment.code, fragment.size}, FragmentsLack);
    spend(call.hero, ItemType::Coins, fragment.mergeCoins, CoinsLack);
    const Json::Value reward = grant(call.hero, SubItem{fragment.itemType, fragment.itemCode, 1});
    return object({{"reward", reward}, {"player", playerJson(call.hero)}});
}

Json::Value drink(Call& call)
{
    const int code = namedStackCode(call, ItemType::PowerMedicine);
    takeFromStack(call.hero, {ItemType::PowerMedicine, code, 1}, NotThatMany);
    addPower(call.hero, call.tables.m_powerMedicineMap[code].power);
    return playerJson(call.hero);
}

// Boxes

std::vector<SubItem> unpack(Call& call, const TreasureBox& box, int boxes)
{
    const std::vector<SubItem>& drops = call.tables.own<BoxContents>()[box.code].drops;
    // An empty list is a fault in the tables and not in the request. Past this line there is
    // something to pick from.
    require(!drops.empty(), ServerFault);
    std::vector<SubItem> finds;
    if (box.dropType == BoxContents::GivesAll) {
        // Every drop comes once per box, by multiplying: three boxes with a drop of 5 yield 15 of
        // it.
        for (const SubItem& drop : drops)
            gather(finds, SubItem{drop.type, drop.code, drop.amount * boxes});
    } else {
        // Boxes are not drawn one by one: a size of 2 and three boxes make six draws. Each draw is
        // from the full list, so the same drop can come up again.
        for (int draw = 0; draw < box.size * boxes; ++draw)
            gather(finds, call.random.pick(drops));
    }
    return finds;
}

Json::Value openBoxes(Call& call)
{
    const TreasureBox& box = call.tables.m_treasureBoxMap[namedStackCode(call, ItemType::Case)];
    const int amount = call.params.amount("amount");
    Json::Value reply = object({{"amount", amount}});
    takeFromStack(call.hero, {ItemType::Case, box.code, amount}, NotThatMany);
    // A key of 0 marks a box that opens without one. Otherwise each box takes a key of its own,
    // and the reply names the kind used.
    if (box.key != 0) {
        takeFromStack(call.hero, {ItemType::Key, box.key, amount}, KeysLack);
        reply["key"] = codeText(box.key);
    }
    // Counts boxes and not requests, so opening five at once adds five to the deed that the weekly
    // ranking sums up.
    record(call.hero, Deeds::BoxOpened, amount);
    reply["rewards"] = grant(call.hero, unpack(call, box, amount));
    reply["player"] = playerJson(call.hero);
    return reply;
}

// Sales

void buyPiece(Call& call, const Piece& piece)
{
    const Equipment& record = call.tables.m_equipmentMap[piece.code];
    // The price has two parts: a base from the table, the same for all pieces of this code, and a
    // bonus worked out from the piece itself.
    const LevelCost bonus = resaleBonus(call.tables, piece);
    earn(call.hero, ItemType::Coins, record.baseSellCoins + bonus.coins);
    earn(call.hero, ItemType::Mgp, record.baseSellMgps + bonus.mgps);
    earn(call.hero, ItemType::WhitePowder, toInt(record.whitePowder));
    earn(call.hero, ItemType::GoldenPowder, call.random.between(0, toInt(record.maxGoldenPowder)));
    // Must stay last: sellEquipment() passes a reference to the hero's own piece, which is gone
    // after this.
    removePiece(call.hero, piece.id);
}

Json::Value sellEquipment(Call& call)
{
    buyPiece(call, namedPiece(call));
    return object({{"player", playerJson(call.hero)}});
}

Json::Value sellEquipmentBatch(Call& call)
{
    const int quality = call.params.number("qlty");
    Json::Value sold(Json::arrayValue);
    // Walks over a copy of the list, because buyPiece() takes pieces out of the real one, which
    // would pull the current element from under the loop.
    for (const Piece& piece : std::list(call.hero.state<Gear>().pieces)) {
        if (call.tables.m_equipmentMap[piece.code].qlty == quality && isSpare(call.hero, piece)) {
            sold.append(piece.id);
            buyPiece(call, piece);
        }
    }
    return object({{"selled", sold}, {"player", playerJson(call.hero)}});
}

/// Pays the coins for a part of the named stack, and returns that part.
SubItem buyFromStack(Call& call, ItemType type)
{
    const SubItem sold{type, namedStackCode(call, type), call.params.amount("amount")};
    takeFromStack(call.hero, sold, NotThatMany);
    // The price is widened to 64 bits before multiplying: 3,000 things at 1,000,000 coins make 3
    // billion, more than an int holds.
    earn(call.hero, ItemType::Coins, std::int64_t{describeItem(call.tables, type, sold.code).sellCoins} * sold.amount);
    return sold;
}

// The type is a template argument, so each kind of stack gets a plain function that the table of
// services can name.
template <ItemType Type>
Json::Value sellStack(Call& call)
{
    buyFromStack(call, Type);
    return playerJson(call.hero);
}

Json::Value sellSkillBooks(Call& call)
{
    const SubItem sold = buyFromStack(call, ItemType::SkillBook);
    const SkillBook& book = call.tables.m_skillBookMap[sold.code];
    // The golden powder is rolled anew for each book, so ten books give ten separate draws and not
    // one draw times ten.
    for (int copy = 0; copy < sold.amount; ++copy) {
        earn(call.hero, ItemType::WhitePowder, book.whitePowder);
        earn(call.hero, ItemType::GoldenPowder, call.random.between(book.goldenPowder, book.maxGoldenPowder));
    }
    return object({{"player", playerJson(call.hero)}});
}

// Equipment and skill books have sale functions of their own because they yield powder besides
// coins. Another kind of stack that sells for coins alone needs just a line with sellStack.
const Feature::Registration Registered({
    .name = "bag",
    .services = {{"equipment.equip", equip},
                 {"fragment.merge", merge},
                 {"powermedicine.use", drink},
                 {"treasurebox.autoOpen", openBoxes},
                 {"equipment.sell", sellEquipment},
                 {"equipment.sellBatch", sellEquipmentBatch},
                 {"skillbook.sell", sellSkillBooks},
                 {"stuff.sell", sellStack<ItemType::MonsterSoul>},
                 {"fragment.sell", sellStack<ItemType::Fragment>},
                 {"treasurebox.sell", sellStack<ItemType::Case>},
                 {"treasureboxkey.sell", sellStack<ItemType::Key>},
                 {"almighty.sell", sellStack<ItemType::Almighty>},
                 {"powermedicine.sell", sellStack<ItemType::PowerMedicine>}},
});

} // namespace
} // namespace qen::server
