#include "growth/forge/ForgePlans.h"

#include "core/GameManager.h"
#include "data/Items.h"
#include "data/StaticData.h"

namespace qen {
namespace {

bool hasHighestGrade(JsonView piece)
{
    return piece["attach"].asInt() >= tables().intSetting("equipmentMaxAttach");
}

const VipInfo& vipInfo()
{
    return tables().m_vipInfoMap[player().attribute("vip").asInt()];
}

// The server works in single precision and cuts fractions off; the preview must do just the same.

int scaled(int amount, float factor)
{
    return static_cast<int>(static_cast<float>(amount) * factor);
}

int grown(int growth, float levelFactor, int base, float gradeFactor)
{
    return static_cast<int>((static_cast<float>(growth) * levelFactor + static_cast<float>(base)) * gradeFactor);
}

/// A new piece of that kind with the figures of its record, to show what is missing.
Json::Value samplePiece(const Equipment& record)
{
    const FigureValues figures{record.atk, record.matk, record.def, record.mdef, record.hp};
    Json::Value sample;
    sample["type"] = static_cast<int>(ItemType::Equipment);
    sample["code"] = std::to_string(record.code);
    sample["level"] = 1;
    sample["attach"] = 0;
    for (std::size_t index = 0; index < figures.size(); ++index)
        sample[FigureNames.at(index)] = figures.at(index);
    return sample;
}

/// The least of the piece's spare twins, else a universal item.
Material findCopy(JsonView piece)
{
    const Equipment& record = tables().m_equipmentMap[codeOf(piece)];
    Material copy{samplePiece(record)};
    for (const JsonView other : player().section("equipments")[record.bodyPos]) {
        const bool isSpare =
            other["attach"].asInt() == 0 && other["suit"].asInt() == Suit::None && !player().isWeared(other);
        if (isSpare && codeOf(other) == record.code && idOf(other) != idOf(piece))
            copy = {other.value(), copy.have + 1};
    }
    const JsonView universal = findUniversal(ItemType::Equipment, record.qlty);
    if (copy.isShort() && !universal.isNull())
        return {universal.value(), universal["amount"].asInt()};
    return copy;
}

} // namespace

LevelUpPlan::LevelUpPlan(JsonView piece)
{
    const int level = piece["level"].asInt();
    const Equipment& record = tables().m_equipmentMap[codeOf(piece)];
    const EquipmentUpdate& step = tables().m_equipmentUpdateMap[level + 1];
    const EquipmentAttach& grade = gradeOf(piece);

    levelLimit = grade.updateLimit;
    full = hasHighestGrade(piece) && level >= levelLimit;
    next = {grown(record.atk, step.atk, record.baseAtk, grade.atk),
            grown(record.matk, step.matk, record.baseMatk, grade.matk),
            grown(record.def, step.def, record.baseDef, grade.def),
            grown(record.mdef, step.mdef, record.baseMdef, grade.mdef),
            grown(record.hp, step.hp, record.baseHp, grade.hp)};
    coins = scaled(record.updateCoins, step.coins);
    mgp = scaled(record.updateMgps, step.mgps);

    // Each check below overrides the one before it: the last shortage found is the one the hero is told of.
    if (!full && level >= levelLimit)
        obstacle = "strengthen_level_not_enough";
    if (obstacle.empty()) {
        if (!canPay(coins, "coins"))
            obstacle = "strengthen_coins_not_enough";
        if (!canPay(mgp, "mgp"))
            obstacle = "strengthen_mgp_not_enough";
    }
}

GradeUpPlan::GradeUpPlan(JsonView piece)
    : full(hasHighestGrade(piece)), present(gradeOf(piece)), next(gradeOf(piece, full ? 0 : 1))
{
    coins = next.coins;
    if (!full) {
        materials = findStuffs(next.stuffs);
        if (next.equipment)
            materials.insert(materials.begin(), findCopy(piece));
    }

    // As at the level-up, the last shortage found is the one the hero is told of.
    if (!canPay(coins, "coins"))
        obstacle = "greadeup_coin_not_enough";
    if (player().attribute("level").asInt() < next.levelLimit)
        obstacle = "level_not_enough";
    if (isAnyShort(materials))
        obstacle = "greadeup_item_not_enough";
}

SuitPlan::SuitPlan(JsonView piece)
{
    const Equipment& record = tables().m_equipmentMap[codeOf(piece)];
    const auto& recipe = tables().m_equipmentSuitRecipeMap[EquipmentSuitRecipe::keyOf(record.qlty, record.bodyPos)];
    const bool builds = piece["suit"].asInt() == Suit::None;
    name = (builds ? recipe.name : recipe.updateName) + record.name;
    coins = builds ? recipe.coins : recipe.updateCoins;
    materials = findStuffs(builds ? recipe.stuffs : recipe.updateStuffs);

    if (isAnyShort(materials))
        obstacle = "suit_stuff_not_enough";
    else if (!canPay(coins, "coins"))
        obstacle = "strengthen_coins_not_enough";
}

FigureValues bonusOf(const EquipmentAttach& grade)
{
    const auto bonus = [](float factor) { return scaled(100, factor) - 100; };
    return {bonus(grade.atk), bonus(grade.matk), bonus(grade.def), bonus(grade.mdef), bonus(grade.hp)};
}

int recastPrice(JsonView piece)
{
    return vipInfo().rebirth != 0 ? 0 : gradeOf(piece).rebirthCny;
}

std::string dismantlingPrice()
{
    // The setting is shown just as it is written.
    return vipInfo().dismantle != 0 ? "0" : tables().setting("suitDismantleCny");
}

} // namespace qen
