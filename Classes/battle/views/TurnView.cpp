/*
 * Plays the large one-off effects of a battle on an overlay, with a shade that darkens the stage
 * behind them. A skill runs as a chain: skillPre() shows the banner, a second later the shade
 * closes and the lead-in plays, and the lead-in's cue starts playAttack(), whose frame events call
 * the caller's onHit and onEnd. Banner, lead-in and attack share the overlay until clearOverlay()
 * empties it, while fadeOverlay() lifts the shade separately. Much of this happens after the
 * calling method has returned, so the callbacks carry their own copies of the cues.
 */
#include "battle/views/TurnView.h"

#include "battle/views/MonsterView.h"
#include "engine/io/Sound.h"
#include "engine/scene/Sprite.h"

#include <cstdlib>

namespace qen {
namespace {

/// Darts in, drifts through the middle of the screen and darts out again; `direction` is 1 for rightwards.
void flyPast(Node& word, float y, float direction)
{
    // Picks the x for the direction of flight: a rightward word goes -350, 300, 320, 950 and a
    // leftward one 950, 340, 320, -350.
    const auto at = [=](float rightwardsX, float leftwardsX) {
        return Vec2{direction > 0 ? rightwardsX : leftwardsX, y};
    };
    // The last flight left the word transparent and off to one side, so both opacity and position
    // are reset first.
    word.setOpacity(Opaque);
    word.setPosition(at(-350, 950));
    word.runAction(
        sequence(moveTo(0.1F, at(300, 340)), moveTo(1, at(320, 320)), moveTo(0.1F, at(950, -350)), fadeOut(0)), "fly");
}

// Here any value other than 1 and 2 gets the girl's picture.
const char* casterPicture(int sex)
{
    constexpr int Boy = 1;
    constexpr int Sprite = 2;
    return sex == Boy      ? "ui_layout_skill_pre/ui_img_sp_role.png"
           : sex == Sprite ? "ui_layout_skill_pre/ui_img_sp_sprite.png"
                           : "ui_layout_skill_pre/ui_img_sp_role_girl.png";
}

/// The band of the monster's picture that holds its face.
std::shared_ptr<Sprite> monsterCutIn(const std::string& figure)
{
    constexpr float FromTop = 76;
    constexpr float Height = 142;
    auto sprite = make<Sprite>(monsterPicture(figure));
    // The frame's y counts from the bottom edge. In a picture 500 high the band starts at 500 - 76
    // - 142 = 282 and ends at 424, which is 76 below the top.
    sprite->setFrame({0, sprite->size().height - FromTop - Height, sprite->size().width, Height});
    sprite->setScale(1.3F);
    return sprite;
}

} // namespace

TurnView::TurnView(Widget& ui, const Combat& combat)
    : m_ui(ui), m_combat(combat), m_shade(ui.node("pnl_shade")), m_overlay(ui.node("pnl_overlay")),
      m_banner(Widget::load("ui_layout_skill_pre/ui_layout_skill_pre.json"))
{
}

// Number and caption cross in opposite directions at different heights. Round 7 is written as
// "07", and bonus rounds use the second set of widgets.
void TurnView::announceRound()
{
    const int look = m_combat.isBonus() ? 1 : 0;
    DigitLabel& number = m_ui.digits(fmt::format("ui_alt_round_num_{}", look));
    number.setText(fmt::format("{:02}", m_combat.round()));
    flyPast(number, 290, 1);
    flyPast(m_ui.node(fmt::format("ui_img_bonus_round_{}", look)), 394, -1);
    Sound::playEffect("ef_round_begin.mp3");
    Armature::playOnce(m_ui.node("pnl_effects"), "anim_round_begin", {}, ScreenCenter);
}

// The sign of the gold picks the notice and the amount is shown without it: -30 appears as 30 in
// the "lost" notice. Zero counts as lost too.
void TurnView::bonusGoldShow(int gold)
{
    const char* kind = gold > 0 ? "get" : "lost";
    m_ui.setText(fmt::format("ui_alt_bonus_{}", kind), std::abs(gold));
    Node& notice = m_ui.node(fmt::format("pnl_bonus_{}", kind));
    notice.setOpacity(Opaque);
    notice.setScale(0.4F);
    notice.runAction(sequence(scaleTo(0.2F, 1).eased(Ease::backOut), delay(0.7F), fadeOut(0.25F)), "show");
}

void TurnView::countDown()
{
    const Vec2 rest{320, 370};
    DigitLabel& number = m_ui.digits("ui_alt_countdown");
    std::vector<Action> steps;
    // A digit falls from 90 above its place to 10 below, springs back and holds, which takes 0.2 +
    // 0.05 + 0.75 = 1 second. The three together need 3 s before the final fade.
    for (const char* digit : {"3", "2", "1"})
        steps.push_back(sequence(call([&number, digit] { number.setText(digit); }), place(rest + Vec2{0, 90}),
                                 spawn(fadeIn(0.2F), moveTo(0.2F, rest - Vec2{0, 10}).eased(Ease::in())),
                                 moveTo(0.05F, rest), delay(0.75F)));
    steps.push_back(fadeOut(0.1F));
    number.runAction(sequence(std::move(steps)), "count");
}

void TurnView::playPlainAttack(Side side, const Cues& cues)
{
    const RemInfo& monsters = m_combat.monster().rem;
    if (side == Side::Player)
        playAttack("anim_rem_player_1", {}, "end_rem_player", cues);
    else
        playAttack(monsters.animId, monsters.animName, "end_attack_monster", cues);
}

// The lambdas copy the cues but hold the skill by reference. It lives in the combat's data, which
// therefore has to stay in place until the delayed steps have run.
void TurnView::playSkill(Side side, const Cues& cues)
{
    const bool isHero = side == Side::Player;
    const SkillInfo& skill = isHero ? m_combat.player().skill : m_combat.monster().skill;
    const auto attack = [=, this, &skill] {
        playAttack(skill.rem.animId, skill.rem.animName, isHero ? "end_skill_player" : "end_attack_monster", cues);
    };

    skillPre(side, skill);
    m_overlay.scheduleOnce(1.0F, [=, this, &skill] {
        m_shade.runAction(fadeTo(0.1F, Opaque), "fade");
        // Without a lead-in there is no event to wait for, so the attack starts at once.
        if (skill.preAnimId.empty())
            return attack();
        onCue(*Armature::playOnce(m_overlay, skill.preAnimId, skill.preAnimName, ScreenCenter),
              isHero ? "fire_skill_player" : "fire_skill_monster", attack);
    });
}

void TurnView::skillPre(Side side, const SkillInfo& skill)
{
    const bool isHero = side == Side::Player;
    Sound::playEffect("ef_skill_pre_text.mp3");
    m_shade.runAction(fadeTo(0.1F, 127), "fade");

    // Our own pointer keeps the banner alive when clearOverlay() takes it off, so the same widget
    // is added again for the next skill.
    m_overlay.addChild(m_banner);
    const auto caster =
        isHero ? make<Sprite>(casterPicture(m_combat.player().sex)) : monsterCutIn(m_combat.monster().figure);
    caster->setAnchor({0.5F, 0});
    // The reused banner still holds the caster of the last skill.
    m_banner->node("pnl_caster").removeAllChildren();
    m_banner->node("pnl_caster").addChild(caster);
    m_banner->image("img_band").setPicture(fmt::format("ui_layout_skill_pre/band_{}.png", isHero ? "hero" : "monster"));
    // The monster's banner is the hero's in a mirror, in which the name is turned once more to stay legible.
    const float mirror = isHero ? 1 : -1;
    m_banner->node("pnl_mirror").setScale(mirror, 1);
    m_banner->node("pnl_words").setScale(mirror, 1);
    for (const char* label : {"ui_ttf_skill_name", "ui_ttf_skill_name_d"})
        m_banner->setText(label, skill.name);
    m_banner->playTimeline("skill_pre");
}

// The end event differs between hero and monster, so the caller passes its name. Events whose
// names begin with "hit_" may come several times, and onHit is called for each of them.
void TurnView::playAttack(const std::string& armature, const std::string& movement, const char* endEvent,
                          const Cues& cues)
{
    onCue(*Armature::playOnce(m_overlay, armature, movement, ScreenCenter), endEvent, cues.onEnd,
          [onHit = cues.onHit](Armature&, const FrameEvent& event) {
              if (event.name.starts_with("hit_"))
                  onHit(ScreenCenter + event.position);
          });
}

void TurnView::fadeOverlay(float seconds)
{
    m_shade.runAction(fadeOut(seconds), "fade");
}

void TurnView::clearOverlay()
{
    m_overlay.removeAllChildren();
}

void TurnView::playAllCombo()
{
    Armature::playOnce(m_overlay, "anim_allcombo", "Animation2");
    // The right half is the left one mirrored: it stands at the right edge and is flipped by a
    // scale of -1.
    Armature::playOnce(m_overlay, "anim_allcombo", "Animation2", {DesignSize.width, 0})->setScale(-1, 1);
    m_overlay.scheduleOnce(0.7F, [this] {
        Sound::playEffect("ef_allcombo.mp3");
        Armature::playOnce(m_overlay, "anim_allcombo", "Animation1", {320, 800});
    });
}

void TurnView::playWin()
{
    Sound::playEffect("ef_combat_success.mp3");
    m_shade.runAction(fadeTo(0.3F, 180), "fade");
    for (const char* widget : {"ui_img_ctn_monster", "pnl_judgement"})
        m_ui.node(widget).runAction(fadeOut(0.3F));
    // Plays every movement of the win animation at the same time, each on an armature of its own.
    for (const MovementPtr& movement : ArmatureCache::getInstance().movements("anim_win2"))
        Armature::playOnce(m_overlay, "anim_win2", movement->name, ScreenCenter);
}

} // namespace qen
