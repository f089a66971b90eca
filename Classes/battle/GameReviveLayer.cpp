/*
 * Shows how close the lost battle was and lets the player choose what comes next. Each entry
 * builds the layout anew, fills in the monster and the recommendations, and then plays an entry
 * animation with touch switched off. Each choice closes the pop-up with a number that the battle
 * scene reads as a BattlePopCode.
 */
#include "battle/GameReviveLayer.h"

#include "core/BattleArgs.h"
#include "core/Features.h"
#include "core/GameManager.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "engine/io/Sound.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace qen {
namespace {

/// What opens each recommendation: strengthening, skills, the shop and talents.
constexpr std::array<std::optional<Feature>, 4> RecommendationGates = {std::nullopt, std::nullopt, Feature::Lottery,
                                                                       Feature::Talent};

// Picks one of four texts by the monster's remaining HP. Each bound belongs to the upper group: 19
// gives 1, 20 gives 2 and 70 gives 4.
int consolationFor(int percent)
{
    return percent < 20 ? 1 : percent < 40 ? 2 : percent < 70 ? 3 : 4;
}

/// An elastic ease whose swing is so slow that it only brakes.
float glide(float t)
{
    // Within t from 0 to 1 the cosine's angle stays below 0.84, less than a quarter turn, so the
    // curve never passes its target. At t = 1 the formula would still fall short by about 0.0007,
    // hence the fixed 1.
    constexpr float Period = 7.5F;
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi_v<float> / Period);
}

void flyIn(Node& node, Vec2 from, Vec2 to)
{
    node.setPosition(from);
    node.runAction(moveTo(1.3F, to).eased(glide));
}

void glint(Node& line)
{
    // The two fades add up to 0.8 seconds, the length of the rise, so the line is gone just as it
    // stops.
    const Action rise = spawn(moveBy(0.8F, {0, 110}), sequence(fadeIn(0.2F), fadeOut(0.6F)));
    // The starting position is read now, before anything moves. Without place each round would
    // begin 110 higher than the last.
    const Action loop = forever(sequence(place(line.position()), rise, delay(0.8F)));
    // A start delay of 0 to 1.59 seconds keeps the lines from flashing in step. One round lasts
    // 1.6 seconds, so the delays spread over just one round.
    line.scheduleOnce(static_cast<float>(lrand48() % 160) / 100, [&line, loop] { line.runAction(loop); });
}

} // namespace

void GameReviveLayer::onEnter()
{
    setOpacity(Opaque);
    Sound::playEffect("ef_combat_failed.mp3");
    m_ui = add<Layout>("ui_layout_pop_gamerevive/ui_layout_pop_gamerevive.json");
    m_ui->setText("LabelAtlas_1571", tables().setting("diaRevive"));
    m_ui->onTap("ui_btn_text_revive", [this] { close(BattlePopCode::Revive); });
    m_ui->onTap("ui_btn_text_give_up", [this] { close(BattlePopCode::GiveUp); });

    // The sign says whether a revive is possible and the size is the HP left: -35 hides the revive
    // button and still shows 35.
    const int percent = enterArg().asInt();
    if (percent < 0) {
        m_ui->hide("ui_btn_text_revive");
        m_ui->show("lbl_no_revive");
        m_ui->node("ui_btn_text_give_up").setX(459);
    }
    showMonster(std::abs(percent));
    showRecommendations();
    playEntry();
}

void GameReviveLayer::onExit()
{
    // Takes everything down, including the looping glints and the delayed call that turns touch
    // on, because onEnter always builds a new layout.
    cleanup();
    removeAllChildren();
    m_ui.reset();
}

void GameReviveLayer::showMonster(int percent)
{
    const MonsterInfo& monster = player().m_levelInfo.monster;
    m_ui->image("img_monster").setPicture(fmt::format("icon/monster/icon_{}.jpg", monster.figure));
    m_ui->setText("lbl_monster", monster.name);
    m_ui->bar("ui_bar_blood").setPercent(static_cast<float>(percent));
    m_ui->setText("ui_alt_per", fmt::format("{}-", percent));
    m_ui->setText("ui_text_blood_tips", text(fmt::format("game_die_{}", consolationFor(percent))));
}

void GameReviveLayer::showRecommendations()
{
    constexpr int TagToCode = 100;
    constexpr Color Dimmed{110, 110, 130};
    for (std::size_t index = 0; index < RecommendationGates.size(); ++index) {
        const auto gate = RecommendationGates.at(index);
        const bool isOpen = !gate || isSystemOpen(*gate);
        Button& button = m_ui->button(fmt::format("ui_btn_rec_{}", index));
        // The button's tag in the layout plus 100 is the code sent to the battle scene. Tags and
        // the BattlePopCode values must keep that distance.
        button.onTap([this, code = button.tag() + TagToCode] { close(code); });
        button.setTouchEnabled(isOpen);
        button.setColor(isOpen ? White : Dimmed);
        // What is closed says what opens it, in place of its name.
        button.show("lbl_caption", isOpen);
        button.show("lbl_locked", !isOpen);
        // A closed button always has a gate, since one without a gate counts as open, so gate can
        // be dereferenced here.
        if (!isOpen)
            button.setText("lbl_locked", *gate == Feature::Talent ? text("revive_talents_locked")
                                                                  : text("revive_opens_at", unlockThreshold(*gate)));

        Node& line = m_ui->node(fmt::format("ui_img_btn_line_{}", index));
        line.setVisible(isOpen);
        glint(line);
    }
}

void GameReviveLayer::playEntry()
{
    flyIn(m_ui->node("ui_img_up"), {620, 1220}, {320, 669});
    flyIn(m_ui->node("ui_img_down"), {-165, -400}, {320, 429});
    // Fingers that were still drumming must not press anything.
    m_ui->setTouchEnabled(false);
    // The panels fly for 1.3 seconds. The content fades in from 1.7 seconds, and touch returns at
    // 2.1, once all of it can be seen.
    m_ui->node("ui_img_ctn").runAction(sequence(delay(1.7F), fadeIn(0.4F), call([this] {
                                                    m_ui->setTouchEnabled(true);
                                                })));
}

} // namespace qen
