/*
 * Shows the hero with figures, worn equipment and chosen skill, and leads from an empty slot to
 * the screen that fills it. The layout is built at the first entry and kept, while the data is
 * filled in again at each one. Between entering and leaving, a frame update makes the light
 * flicker and the body hover.
 */
#include "growth/role/AttributeLayer.h"

#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "engine/io/Log.h"
#include "engine/ui/Button.h"
#include "growth/Pieces.h"
#include "growth/bag/BagLayer.h"
#include "growth/bag/GoodsSelectPurpose.h"
#include "growth/skill/SkillRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qen {
namespace {

/// The level that opens each body position.
constexpr std::array<int, BodyPositions> SlotLevels = {1, 5, 25, 10, 20, 15};
constexpr int SkillSlotLevel = 3;

int heroLevel()
{
    return player().attribute("level").asInt();
}

// Body positions count from 0, the layout from 1: position 0 has ui_btn_layer_box_1.
std::string slotButton(int bodyPos)
{
    return fmt::format("ui_btn_layer_box_{}", bodyPos + 1);
}

/// Null for no item.
IconTilePtr tileOf(JsonView item, IconClickMode mode)
{
    if (item.isNull())
        return nullptr;
    auto tile = IconTile::create(item, mode);
    tile->showLevel();
    return tile;
}

void showLock(Widget& lock, int level, bool locked)
{
    lock.setVisible(locked);
    lock.setText("lbl_level", text("role_slot_level", level));
}

void chooseEquipment(int bodyPos)
{
    if (player().section("equipments")[bodyPos].empty())
        return toast(text("no_equipment"));
    hub().replaceLayer("GoodsSelectLayer", Value::array(GoodsSelectPurpose::Wear, bodyPos));
}

// Below the level the tap does nothing; the lock already names the level needed.
void chooseSkill()
{
    if (heroLevel() < SkillSlotLevel)
        return;
    Log::info("choose a skill");
    hub().replaceLayer("SkillLayer", Value::array(SkillScreenMode::FromRole));
}

} // namespace

void AttributeLayer::onEnter()
{
    if (!m_ui)
        build();
    updateData();
    m_lightPhase = 1;
    scheduleUpdate();
}

void AttributeLayer::onExit()
{
    unscheduleUpdate();
    MainSceneLayer::onExit();
}

void AttributeLayer::build()
{
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_role.json");
    m_ui->onTap("ui_img_skill_ctn", chooseSkill);
    m_ui->onTap("ui_btn_more_details", [] { scenes().pushScene("RoleDetailsTips"); });
    for (int bodyPos = 0; bodyPos < BodyPositions; ++bodyPos)
        m_ui->onTap(slotButton(bodyPos), [bodyPos] { chooseEquipment(bodyPos); });
    // Read once, before update first moves the body. Read again at a later entry, it could take a
    // raised or lowered position for the resting one.
    m_bodyRestY = m_ui->node("ui_img_body").position().y;
}

// Does nothing off stage, when the layout may not exist yet; onEnter calls it again, so no change
// is missed.
void AttributeLayer::updateData()
{
    if (!isOnStage())
        return;
    const bool isBoy = player().attribute("sex").asInt() != 0;
    m_ui->image("ui_img_body")
        .setPicture(isBoy ? "ui_layout_register_login/register_boy.png" : "ui_layout_register_login/register_girl.png");
    for (const char* figure : FigureNames)
        m_ui->setText(fmt::format("ui_text_{}_value", figure), player().attribute(figure).asInt());
    for (int bodyPos = 0; bodyPos < BodyPositions; ++bodyPos)
        showSlot(bodyPos);
    showSkill();
}

// A worn piece takes the place of both button and lock, even if the hero's level is too low for
// the slot. For empty slots at level 12, position 3, which needs 10, offers its button, and
// position 4, which needs 20, shows its lock.
void AttributeLayer::showSlot(int bodyPos)
{
    Widget& slot = m_ui->widget(fmt::format("pnl_slot_{}", bodyPos + 1));
    const IconTilePtr worn = tileOf(player().wornEquipment(bodyPos), IconClickMode::Tips);
    const bool open = heroLevel() >= SlotLevels.at(bodyPos);
    slot.mount("pnl_worn", worn);
    slot.button(slotButton(bodyPos)).setActive(open && !worn);
    showLock(slot.widget("pnl_lock"), SlotLevels.at(bodyPos), !open && !worn);
}

void AttributeLayer::showSkill()
{
    const std::uint64_t id = player().attribute("skill").asUInt64();
    const IconTilePtr chosen = id == 0 ? nullptr : tileOf(player().findById("skills", id), IconClickMode::SkillTips);
    m_ui->mount("pnl_skill", chosen);
    // A chosen skill that the bag does not hold leaves the slot empty, and still closed.
    m_ui->show("ui_img_skill_ctn", id == 0);
    showLock(m_ui->widget("ui_img_sk_lock"), SkillSlotLevel, heroLevel() < SkillSlotLevel);
}

// Only the wish to change the skill is handled here; any other result is passed on to the bag.
void AttributeLayer::onPopBack(const Value& result)
{
    if (result == SkillTipsResult::Change)
        hub().replaceLayer("SkillLayer", Value::array(SkillScreenMode::FromRole));
    else
        handToBag(result);
}

void AttributeLayer::update(float dt)
{
    constexpr float Pi = std::numbers::pi_v<float>;
    constexpr float PulseTime = 2;
    constexpr float Flickers = 11.9F;
    constexpr float HoverHeight = 2;

    // The phase falls from 1 to 0 in two seconds and starts again at exactly 1, so the factors
    // below stay within their ranges.
    m_lightPhase -= dt / PulseTime;
    if (m_lightPhase < 0)
        m_lightPhase = 1;
    const float age = 1 - m_lightPhase;
    // Grows from 0.7 and stops at 1.35, which it reaches at an age of about 0.43, some 0.87
    // seconds into the pulse.
    const float spread = std::min(age * 1.5F + 0.7F, 1.35F);
    // The negative halves of the sine are cut to darkness, which leaves six flashes a pulse. The
    // squared phase makes them quick at first and slower towards the end. Both ends of the pulse
    // are dark, so the jump in size at the restart is not seen.
    const float flicker = std::max(0.0F, std::sin((1 - m_lightPhase * m_lightPhase) * Pi * Flickers));

    Node& light = m_ui->node("ui_ctn_layer_arena_light");
    light.setScale(spread, 0.93F * spread);
    light.setOpacity(static_cast<int>(flicker * (age * 0.6F + 0.4F) * Opaque));
    // One whole wave to a pulse: the sine is 0 at phase 1 and at phase 0, so the body does not
    // jerk when the phase restarts.
    m_ui->node("ui_img_body").setY(m_bodyRestY + HoverHeight * std::sin(m_lightPhase * 2 * Pi));
}

} // namespace qen
