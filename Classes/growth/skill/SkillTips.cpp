/*
 * Fills the card of one skill from the tables and offers the actions that fit its state. onEnter
 * copies the skill out of the given icon into m_skill, from which the other methods work. Some
 * buttons just close the card with a result; the others close it and lead on to the upgrade screen
 * or to the list of stages.
 */
#include "growth/skill/SkillTips.h"

#include "common_widget/item/ItemCodes.h"
#include "common_widget/item/Quality.h"
#include "core/Roles.h"
#include "core/screen/SceneManager.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/io/Log.h"
#include "growth/skill/SkillRules.h"
#include "growth/tips/CardParts.h"

#include <fmt/format.h>

namespace qen {

void SkillTips::onEnter()
{
    const auto icon = enterArg().as<IconTile>();
    m_skill = icon ? icon->item() : Json::Value();
    Log::info("this skill data: \n {}", toJsonText(m_skill));
    // Without an icon, or with a code the table lacks, the card stays empty. The methods below
    // rely on the record being there.
    if (!icon || !tables().m_skillMap.contains(codeOf(m_skill)))
        return;

    const auto ui = content().add<Layout>("all_ui_layout_res/ui_layout_skillTips.json");
    setTipsContent(*ui);
    offerActions(*ui);
}

void SkillTips::setTipsContent(Layout& ui) const
{
    const Skill& skill = tables().m_skillMap[codeOf(m_skill)];
    const SkillCate& category = tables().m_skillCateMap[skill.cate];
    ui.mount("ui_img_icon_board", IconTile::createStill(m_skill));
    showQualityName(ui.label("ui_ttf_name"), category.name, category.qlty);
    ui.image("ui_img_qlt").setPicture(qualityTag(category.qlty));
    ui.setText("ui_ttf_level_num", Skill::levelOf(skill.code));
    ui.image("ui_img_trigger_type")
        .setPicture(fmt::format("all_ui_layout_res/skill_tips_trigger_type_{}.png", category.triggerType));
    ui.setText("ui_ttf_trigger_value", skill.triggerAmount);
    showDescription(ui, ui.label("ui_ttf_des"), describeSkill(skill));
}

void SkillTips::offerActions(Layout& ui)
{
    // Id 0 means not learnt, which brings the learn button. A learnt skill gets the upgrade button
    // and, depending on the screen it is seen on, either select or change.
    const std::uint64_t id = idOf(m_skill);
    const bool onRoleScreen = scenes().getCurSceneName() == "MainScene" && hub().currentLayerName() == "AttributeLayer";
    offer(ui, "ui_btn_get", true, [this] { listDropStages(); });
    offer(ui, "ui_btn_learn", id == 0, [this] { openUpgrade(); });
    offer(ui, "ui_btn_up", id != 0, [this] { openUpgrade(); });
    // The id is not 0 when this button is offered, so the receiver cannot take it for Closed.
    offer(ui, "ui_btn_selected", id != 0 && !onRoleScreen, [this, id] { close(IntegerU64{id}); });
    offer(ui, "ui_btn_change", id != 0 && onRoleScreen, [this] { close(SkillTipsResult::Change); });

    if (JsonView(m_skill)["demo"].asBool()) {
        Node& ground = ui.node("ui_img_bg");
        // With the button row hidden, the background shrinks by its height: 600 with a row of 80
        // becomes 520.
        ground.setSize({ground.size().width, ground.size().height - ui.node("ui_move_item").size().height});
        ui.hide("ui_move_item");
    }
}

void SkillTips::openUpgrade()
{
    close(SkillTipsResult::Closed);
    // The name of the current layer goes along, and the upgrade screen's return button leads back
    // to it.
    hub().replaceLayer("SkillUpdateLayer",
                       Value::array(SkillScreenMode::SkillGiven, IconTile::create(m_skill), hub().currentLayerName()));
}

void SkillTips::listDropStages()
{
    close(closedWithoutAction());
    const int book = tables().m_skillCateMap[Skill::cateOf(codeOf(m_skill))].skillBook;
    scenes().pushScene("ItemGetListTips", Value::array(book, ItemType::SkillBook));
}

void SkillTips::onTouchEnded(const Touch&)
{
    close(SkillTipsResult::Closed);
}

} // namespace qen
