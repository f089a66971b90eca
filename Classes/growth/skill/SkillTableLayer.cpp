/*
 * Draws the player's "skills" section as a grid with one cell per entry. updateData stores what a
 * tap shall do and reloads the list by the number of entries. The fill callback leads to
 * showSkill, which reads the entry at that index from the player's state and puts together icon,
 * marks and name.
 */
#include "growth/skill/SkillTableLayer.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/Quality.h"
#include "core/GameManager.h"
#include "data/Items.h"
#include "engine/scene/Sprite.h"
#include "growth/skill/SkillRules.h"

namespace qen {
namespace {

void addUpgradeArrow(IconTile& tile)
{
    constexpr int ArrowOpacity = 230;
    constexpr int ArrowZOrder = 6;
    const auto arrow = make<Sprite>("all_ui_layout_res/skill_ui_img_up2.png");
    arrow->setName("img_upgrade");
    arrow->setOpacity(ArrowOpacity);
    arrow->setPosition(34, 24);
    tile.addChild(arrow, ArrowZOrder);
    bob(*arrow, 10);
}

} // namespace

SkillTableLayer::SkillTableLayer(Size viewSize)
    : ListView(viewSize, Widget::load("growth/skill_cell.json"),
               {.columns = GridColumns, .fill = [this](Widget& cell, int index) { showSkill(cell, index); }})
{
}

void SkillTableLayer::updateData(IconClickMode clickMode)
{
    m_clickMode = clickMode;
    reload(player().section("skills").size());
}

void SkillTableLayer::showSkill(Widget& cell, int index) const
{
    const JsonView skill = player().section("skills")[index];
    const std::uint64_t id = idOf(skill);
    const auto tile = IconTile::create(skill, m_clickMode);
    tile->showLevel();
    tile->updateStatus(IconStatus::Locked, id == 0);
    // Skills not learnt have id 0, so without the first test they would be marked as equipped
    // while the player's "skill" attribute is 0.
    tile->updateStatus(IconStatus::Equipped, id != 0 && id == player().attribute("skill").asUInt64());
    // May also hold for a skill not learnt yet, if the bag has its own book.
    if (canAdvance(skill))
        addUpgradeArrow(*tile);
    cell.mount("pnl_icon", tile);

    const ItemFacts facts = describeItem(skill);
    showQualityName(cell.label("lbl_name"), facts.name, facts.qlty);
}

} // namespace qen
