// The forge: levels, grades and suits for a piece of equipment, and taking them back.
#include "server/frame/Feature.h"
#include "server/hero/Deeds.h"
#include "server/hero/Gear.h"
#include "server/hero/Rewards.h"
#include "server/hero/Stacks.h"
#include "server/hero/Views.h"
#include "server/hero/Wallet.h"

namespace qen::server {
namespace {

// The services work on one piece of equipment: each finds it by the request's id, checks the
// conditions, takes or returns goods, changes the piece in place and replies with the piece and
// the player. Levels, grades and suits are three separate tracks, except that the grade sets how
// far the level may go. Dismantling undoes the suit alone, while rebirth undoes all three. Grade
// and suit refunds are read from the same table rows as the prices, so a change to those rows also
// changes what pieces raised earlier give back.
constexpr Rc AtLevelLimit{303};
constexpr Rc DismantlingDiamondsLack{321};
constexpr Rc RecastDiamondsLack{322};
constexpr Rc NoSuchPiece{340};
constexpr Rc CoinsLack{341};
constexpr Rc MelodyLacks{342};
constexpr Rc MaterialsLack{343};
constexpr Rc HeroLevelTooLow{344};
constexpr Rc HighestGrade{345};
constexpr Rc NothingToRecast{346};
constexpr Rc NoSuitForQuality{347};
constexpr Rc WrongSuitStage{348};

using Items = std::vector<SubItem>;

// Gives a reference rather than a copy, since the services change the piece through it.
Piece& chosenPiece(Call& call)
{
    return found(findPiece(call.hero, call.params.id("id")), NoSuchPiece);
}

// Reads the piece and the hero as they are now, so it must come after the last change a service
// makes.
Json::Value outcome(Hero& hero, const Piece& piece)
{
    return object({{"equipment", toJson(hero, piece)}, {"player", playerJson(hero)}});
}

// Null when the table has no row for this piece and grade. The callers give that its meaning: a
// missing row for the present grade is a ServerFault, for the next grade it is HighestGrade.
const EquipmentAttach* gradeOf(const Tables& tables, const Piece& piece, int attach)
{
    return tables.m_equipmentAttachMap.find(EquipmentAttach::keyOf(piece.code, attach));
}

// Levels

bool isBelowLevelLimit(const Tables& tables, const Piece& piece)
{
    // The limit belongs to the present grade, so a higher grade can open further levels. With a
    // limit of 20, a piece at 19 may still rise and one at 20 may not.
    return piece.level < found(gradeOf(tables, piece, piece.attach), ServerFault).updateLimit;
}

// Asks for the price of the same level that raiseLevel will charge. The two must agree, or
// autoUpgrade would run into a refusal in the middle of its loop.
bool canAffordNextLevel(Hero& hero, const Piece& piece)
{
    const LevelCost price = levelUpCost(hero.tables, piece.code, piece.level + 1);
    return balance(hero, ItemType::Coins) >= price.coins && balance(hero, ItemType::Mgp) >= price.mgps;
}

void raiseLevel(Hero& hero, Piece& piece)
{
    // Tested before the level is touched, because the next line already raises it.
    require(isBelowLevelLimit(hero.tables, piece), AtLevelLimit);
    // The increment comes first, so a piece at level 4 becomes 5 and pays the price listed for
    // level 5.
    const LevelCost price = levelUpCost(hero.tables, piece.code, ++piece.level);
    spend(hero, ItemType::Coins, price.coins, CoinsLack);
    spend(hero, ItemType::Mgp, price.mgps, MelodyLacks);
    // Recorded once for each level, so an automatic upgrade by three levels counts as three deeds.
    record(hero, Deeds::Strengthened);
}

Json::Value manUpgrade(Call& call)
{
    Piece& piece = chosenPiece(call);
    raiseLevel(call.hero, piece);
    return outcome(call.hero, piece);
}

Json::Value autoUpgrade(Call& call)
{
    Piece& piece = chosenPiece(call);
    // The first level is raised without asking whether it can be afforded, so a piece at its limit
    // or a poor hero gets the fitting refusal instead of a reply in which nothing changed.
    raiseLevel(call.hero, piece);
    // From the second level on, reaching the limit or running short simply ends the loop, and the
    // levels gained so far are the result.
    while (isBelowLevelLimit(call.tables, piece) && canAffordNextLevel(call.hero, piece))
        raiseLevel(call.hero, piece);
    return outcome(call.hero, piece);
}

// Grades

void spendUniversalCopy(Hero& hero, const Piece& piece)
{
    const int quality = hero.tables.m_equipmentMap[piece.code].qlty;
    // The first item in table order that stands for equipment of this quality is the one taken. If
    // the hero has none of it, no later match is tried.
    for (const Alimighty& item : hero.tables.m_alimightyMap) {
        if (item.itemType == ItemType::Equipment && item.qlty == quality)
            return takeFromStack(hero, {ItemType::Almighty, item.code, 1}, MaterialsLack);
    }
    refuse(MaterialsLack);
}

// Pays the copy that some grades ask for, either with a universal item or with a second piece of
// the same code that the player picked.
void spendCopy(Call& call, const Piece& piece)
{
    if (call.params.flag("almighty"))
        return spendUniversalCopy(call.hero, piece);

    require(call.params.has("attachedId"), MaterialsLack);
    const Piece& copy = found(findPiece(call.hero, call.params.id("attachedId")), MaterialsLack);
    // The copy must be another piece than the one being graded, without grades or suit, and not
    // worn. Its level plays no part.
    const bool isSpare = copy.id != piece.id && copy.attach == 0 && copy.suit == Suit::None && !isWorn(call.hero, copy);
    require(isSpare && copy.code == piece.code, MaterialsLack);
    removePiece(call.hero, copy.id);
}

Json::Value attach(Call& call)
{
    Hero& hero = call.hero;
    Piece& piece = chosenPiece(call);
    // The row of the grade to be reached holds the price, the level needed and whether a copy is
    // due: a piece at grade 2 is charged by row 3.
    const EquipmentAttach& grade = found(gradeOf(call.tables, piece, piece.attach + 1), HighestGrade);
    // Two gates apply: the level asked by this grade, and the general one from which grading is
    // open at all.
    require(hero.level() >= grade.levelLimit && hero.hasLevelFor("GradeUpLevelLimit"), HeroLevelTooLow);
    spend(hero, ItemType::Coins, grade.coins, CoinsLack);
    charge(hero, grade.stuffs, MaterialsLack);
    if (grade.equipment)
        spendCopy(call, piece);

    ++piece.attach;
    record(hero, Deeds::GradedUp);
    return outcome(hero, piece);
}

// Suits

const EquipmentSuitRecipe& recipeOf(const Tables& tables, const Piece& piece)
{
    const Equipment& equipment = tables.m_equipmentMap[piece.code];
    // Quality and body position together pick the recipe, so a piece can lack a suit because of
    // either.
    const int key = EquipmentSuitRecipe::keyOf(equipment.qlty, equipment.bodyPos);
    return found(tables.m_equipmentSuitRecipeMap.find(key), NoSuitForQuality);
}

// Relies on the order None, Built, Upgraded: a built suit yields the first set of materials, an
// upgraded one both sets. Without a suit the recipe is not looked up, so pieces that have none can
// still go through rebirth.
Items suitMaterialsIn(const Tables& tables, const Piece& piece)
{
    Items materials;
    if (piece.suit >= Suit::Built)
        gather(materials, recipeOf(tables, piece).stuffs);
    if (piece.suit == Suit::Upgraded)
        gather(materials, recipeOf(tables, piece).updateStuffs);
    return materials;
}

// Shared by both steps of a suit. `from` is the stage the piece must be in, and `to` selects which
// half of the recipe is paid.
Json::Value advanceSuit(Call& call, Suit from, Suit to)
{
    Hero& hero = call.hero;
    Piece& piece = chosenPiece(call);
    const EquipmentSuitRecipe& recipe = recipeOf(call.tables, piece);
    require(hero.hasLevelFor("SuitLevelLimit"), HeroLevelTooLow);
    // An exact match, so no stage can be skipped or paid for twice.
    require(piece.suit == from, WrongSuitStage);
    charge(hero, to == Suit::Built ? recipe.stuffs : recipe.updateStuffs, MaterialsLack);
    spend(hero, ItemType::Coins, to == Suit::Built ? recipe.coins : recipe.updateCoins, CoinsLack);

    piece.suit = to;
    if (to == Suit::Built)
        record(hero, Deeds::SuitBuilt);
    return outcome(hero, piece);
}

Json::Value embedSuit(Call& call)
{
    return advanceSuit(call, Suit::None, Suit::Built);
}

Json::Value updateSuit(Call& call)
{
    return advanceSuit(call, Suit::Built, Suit::Upgraded);
}

// Taking back

Json::Value dismantleSuit(Call& call)
{
    Hero& hero = call.hero;
    Piece& piece = chosenPiece(call);
    require(piece.suit != Suit::None, WrongSuitStage);
    // A VIP level with a non-zero `dismantle` does this for free.
    if (hero.vipInfo().dismantle == 0)
        spend(hero, ItemType::Cny, call.tables.intSetting("suitDismantleCny"), DismantlingDiamondsLack);

    // Must run before the suit is cleared, since the materials are worked out from the present
    // stage. The coins paid for the suit are not returned.
    const Json::Value returned = grant(hero, suitMaterialsIn(call.tables, piece));
    piece.suit = Suit::None;
    Json::Value data = outcome(hero, piece);
    data["stuffs"] = returned;
    return data;
}

void refundLevels(Hero& hero, const Piece& piece)
{
    const LevelCost invested = investedIn(hero.tables, piece);
    earn(hero, ItemType::Coins, invested.coins);
    earn(hero, ItemType::Mgp, invested.mgps);
}

/// The coins are paid at once; the items are added to `returned`.
void refundGrades(Hero& hero, const Piece& piece, Items& returned)
{
    // Grade 0 is where a piece starts and was never paid for, so a piece at grade 3 gets back rows
    // 1, 2 and 3.
    for (int attach = 1; attach <= piece.attach; ++attach) {
        const EquipmentAttach& grade = found(gradeOf(hero.tables, piece, attach), ServerFault);
        earn(hero, ItemType::Coins, grade.coins);
        gather(returned, grade.stuffs);
        // A copy comes back as a piece of the same code, even if a universal item was spent in its
        // place.
        if (grade.equipment)
            gather(returned, SubItem{ItemType::Equipment, piece.code, 1});
    }
}

Json::Value rebirth(Call& call)
{
    Hero& hero = call.hero;
    Piece& piece = chosenPiece(call);
    require(hero.hasLevelFor("GradeUpLevelLimit"), HeroLevelTooLow);
    // A piece at level 1 with no grade and no suit is as good as new.
    require(piece.level > 1 || piece.attach > 0 || piece.suit != Suit::None, NothingToRecast);
    // The price of a rebirth stands in the row of the present grade, so row 0 is needed too, for
    // pieces that only have levels or a suit.
    const EquipmentAttach& grade = found(gradeOf(call.tables, piece, piece.attach), ServerFault);
    if (hero.vipInfo().rebirth == 0)
        spend(hero, ItemType::Cny, grade.rebirthCny, RecastDiamondsLack);

    // All the refunds read the level, grade and suit of the piece, so they have to be worked out
    // before it is reset.
    Items items = suitMaterialsIn(call.tables, piece);
    refundLevels(hero, piece);
    refundGrades(hero, piece, items);
    // Only the id and the code are kept; the other fields fall back to the defaults of Piece.
    piece = Piece{.id = piece.id, .code = piece.code};

    // The client lists the coins and the melody itself, from the change in the purse.
    const Json::Value returned = grant(hero, items);
    Json::Value data = outcome(hero, piece);
    data["returnItems"] = returned;
    return data;
}

const Feature::Registration Registered({
    .name = "forge",
    .services = {{"equipment.manUpgrade", manUpgrade},
                 {"equipment.autoUpgrade", autoUpgrade},
                 {"equipment.attach", attach},
                 {"equipment.rebirth", rebirth},
                 {"equipment.suit.embed", embedSuit},
                 {"equipment.suit.update", updateSuit},
                 {"equipment.suit.dismantle", dismantleSuit}},
});

} // namespace
} // namespace qen::server
