/*
 * Fills the records of equipment, fragments and other bag items from table rows, one Row for each
 * read call. Records built on ItemBase let it read the shared columns first and then add their
 * own. Most values are stored as they come, while EquipmentAttach also builds its lookup key here.
 */
#include "data/records/ItemRecords.h"

#include "data/csv/Row.h"

namespace qen {

void Equipment::read(const Row& row)
{
    row.get("code", code);
    row.get("name", name);
    row.get("qlty", qlty);
    row.get("userLevel", userLevel);
    row.get("bodyPos", bodyPos);
    row.get("baseSellCoins", baseSellCoins);
    row.get("updateCoins", updateCoins);
    row.get("baseSellMgps", baseSellMgps);
    row.get("updateMgps", updateMgps);
    row.get("icon", icon);
    row.get("slot", slot);
    row.get("atk", atk);
    row.get("matk", matk);
    row.get("def", def);
    row.get("mdef", mdef);
    row.get("hp", hp);
    row.get("baseAtk", baseAtk);
    row.get("baseMatk", baseMatk);
    row.get("baseDef", baseDef);
    row.get("baseMdef", baseMdef);
    row.get("baseHp", baseHp);
    row.get("score", score);
    row.get("whitePowder", whitePowder);
    row.get("maxGoldenPowder", maxGoldenPowder);
    row.get("sellDesc", sellDesc);
    row.get("sourceFragment", sourceFragment);
    row.get("sourceDesc", sourceDesc);
    // A list of codes in one cell, hence getCodes instead of get.
    row.getCodes("sourcePoints", sourcePoints);
}

void EquipmentAttach::read(const Row& row)
{
    // The code goes only into the key, combined with the grade, so that each grade of a piece has
    // a record of its own.
    key = keyOf(row.number("code"), row.number("attach"));
    row.get("attach", attach);
    row.get("atk", atk);
    row.get("matk", matk);
    row.get("def", def);
    row.get("mdef", mdef);
    row.get("hp", hp);
    row.get("coins", coins);
    // Only 1 counts as true; any other number gives false.
    equipment = row.number("equipment") == 1;
    row.get("stuffs", stuffs);
    row.get("slot", slot);
    row.get("updateLimit", updateLimit);
    row.get("levelLimit", levelLimit);
    row.get("rebirthCny", rebirthCny);
}

void EquipmentUpdate::read(const Row& row)
{
    row.get("level", level);
    row.get("atk", atk);
    row.get("matk", matk);
    row.get("def", def);
    row.get("mdef", mdef);
    row.get("hp", hp);
    row.get("coins", coins);
    row.get("mgps", mgps);
}

// Two sets side by side: name, stuffs and coins for the plain suit piece, and the update columns
// for the upgraded one. getEquipFullName puts name or updateName directly before the equipment's
// own name.
void EquipmentSuitRecipe::read(const Row& row)
{
    row.get("qlty", qlty);
    row.get("name", name);
    row.get("stuffs", stuffs);
    row.get("coins", coins);
    row.get("updateName", updateName);
    row.get("updateStuffs", updateStuffs);
    row.get("updateCoins", updateCoins);
    row.get("bodyPos", bodyPos);
}

void EquipmentSuitEffect::read(const Row& row)
{
    row.get("qlty", qlty);
    row.get("size", size);
    // getSuitUpdateDesc pairs both lists by position, so the two columns must name their effects
    // in the same order.
    row.get("effects", effects);
    row.get("updateEffects", updateEffects);
}

void Fragment::read(const Row& row)
{
    row.get("code", code);
    row.get("name", name);
    row.get("desc", desc);
    row.get("itemCode", itemCode);
    row.get("itemType", itemType);
    row.get("sellCoins", sellCoins);
    // The amount needed for merging: fragmentKey treats a stack of this size or more as ready.
    row.get("size", size);
    row.get("mergeCoins", mergeCoins);
}

// SkillBook::read calls this too, so a column added here is asked of every table whose record
// builds on ItemBase.
void ItemBase::read(const Row& row)
{
    row.get("code", code);
    row.get("name", name);
    row.get("desc", desc);
    row.get("qlty", qlty);
    row.get("sellCoins", sellCoins);
    row.get("icon", icon);
}

void Alimighty::read(const Row& row)
{
    ItemBase::read(row);
    // almightysRule groups its list by this type before it looks at quality.
    row.get("itemType", itemType);
}

void PowerMedicine::read(const Row& row)
{
    ItemBase::read(row);
    row.get("power", power);
}

void TreasureBox::read(const Row& row)
{
    ItemBase::read(row);
    row.get("key", key);
    row.get("dropType", dropType);
    row.get("size", size);
}

} // namespace qen
