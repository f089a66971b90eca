/*
 * Checks which goods the bag offers for a purpose and how many of a stack can be used at once.
 * Each test writes small tables and puts goods straight into the player's state, then asks the
 * rules, which read both. The expected lists are compared in order, so they fix the sorting as
 * well as the choice.
 */
#include "core/GameManager.h"
#include "data/Items.h"
#include "growth/bag/GoodsSelectLayer.h"
#include "growth/bag/ItemRules.h"
#include "tests/data/TableFixture.h"

namespace qen {
namespace {

using Ids = std::vector<std::uint64_t>;

class BagRulesTest : public TableFixture {
protected:
    // Flattens the groups into one list of ids, so a test sees the order of the pieces but not
    // where a group ends.
    static Ids candidates(GoodsSelectPurpose purpose, auto parameter)
    {
        Ids ids;
        for (const GoodsGroup& group : candidatesFor(purpose, static_cast<int>(parameter)))
            std::ranges::transform(group.items, std::back_inserter(ids), idOf);
        return ids;
    }
};

TEST_F(BagRulesTest, EachPurposeListsTheEquipmentThatItCanUse)
{
    table("equipment.csv", "code,qlty,bodyPos", {"10,1,0", "20,2,0", "21,2,1", "25,2,5"});
    // Pieces 1 and 5 are worn, at positions 0 and 5.
    player()["attribute"] = json("{'wears':[1,0,0,0,0,5]}");
    player()["equipments"] = json("[[{'id':1,'code':'20','suit':1}, {'id':2,'code':'10','level':2},"
                                  "  {'id':3,'code':'20','level':1}],"
                                  " [{'id':4,'code':'21','attach':1}], [], [], [], [{'id':5,'code':'25','suit':2}]]");

    using enum GoodsSelectPurpose;
    // Piece 5 of position 5 comes before piece 4 of position 1, so the groups do not follow the
    // position numbers.
    EXPECT_EQ(candidates(Strengthen, StrengthenPage::LevelUp), (Ids{1, 2, 3, 5, 4}));
    EXPECT_EQ(candidates(Strengthen, StrengthenPage::Recast), (Ids{1, 2, 5, 4}));
    // Piece 2 is left out for its quality of 1, pieces 1 and 5 because they have a suit already.
    EXPECT_EQ(candidates(Suit, SuitPage::Build), (Ids{3, 4}));
    EXPECT_EQ(candidates(Suit, SuitPage::Upgrade), Ids{1});
    EXPECT_EQ(candidates(Suit, SuitPage::Dismantle), (Ids{1, 5}));
    EXPECT_EQ(candidates(Suit, 4), Ids{});
    EXPECT_EQ(candidates(Wear, 0), (Ids{2, 3}));
    EXPECT_EQ(candidates(Wear, 1), Ids{4});
    // The only piece for position 5 is the one being worn.
    EXPECT_EQ(candidates(Wear, 5), Ids{});
}

TEST_F(BagRulesTest, LockedBoxesAndTheirKeysAreUsedInPairsAndDrinksOneByOne)
{
    table("treasurebox.csv", "code,key", {"12900001,12910001", "13900001,13910001", "14900001,14910001", "7,0"});
    player()["case"] = json("[{'code':'12900001','amount':2}, {'code':'13900001','amount':4}]");
    player()["key"] = json("[{'code':'12910001','amount':3}, {'code':'14910001','amount':1}]");

    // Two boxes and three keys make two pairs, whichever of them is asked about. A box or key
    // without its partner gives 0, and a box with key 0 needs none, so all 6 count.
    for (const auto& [item, usable] : {std::pair{"{'code':'12900001','amount':2}", 2},
                                       {"{'code':'12910001','amount':3}", 2},
                                       {"{'code':'13900001','amount':4}", 0},
                                       {"{'code':'14910001','amount':1}", 0},
                                       {"{'code':'7','amount':6}", 6},
                                       {"{'code':'11990003','amount':6}", 1}})
        EXPECT_EQ(usableCount(json(item)), usable) << item;
}

} // namespace
} // namespace qen
