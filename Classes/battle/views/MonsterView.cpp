/*
 * Shows the monster and its round skill by running actions on nodes of the layout. The entrance
 * goes from playIntro(), which lifts the platform, to appear(), which pops up the figure and hands
 * the caller's callback to an armature's cue. Blows, misses, attacks and death start short actions
 * on the body, the figure or the shine above it. For the round skill, the visibility of the board
 * is the only record of whether one is on show, and showRoundSkill() compares each new state with
 * it.
 */
#include "battle/views/MonsterView.h"

#include "engine/io/Sound.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Bar.h"

namespace qen {
namespace {

// The values are passed to Armature::play() as movement indices, so they must not be reordered.
enum RoundSkillMovement { Begin = 0, Loop = 1, End = 2 };

} // namespace

std::string monsterPicture(const std::string& figure)
{
    const std::string own = fmt::format("monster/{}.png", figure);
    return TextureCache::getInstance().has(own) ? own : "monster/wl_mon_21.png";
}

std::string_view armatureOf(RoundEffect effect)
{
    switch (effect) {
    case RoundEffect::BlocksAll: return "anim_round_skill_sh";
    case RoundEffect::BlocksPhysical: return "anim_round_skill_wl";
    case RoundEffect::BlocksMagic: return "anim_round_skill_mf";
    case RoundEffect::BlocksSkills: return "anim_round_skill_jn";
    case RoundEffect::HitsHarder: return "anim_round_skill_gj";
    case RoundEffect::HealsOnMiss: return "anim_round_skill_miss";
    default: return {};
    }
}

// The body's rest position is read here, before a flinch can move it.
MonsterView::MonsterView(Widget& ui, const std::string& figure)
    : m_ui(ui), m_body(ui.node("pnl_monster_body")), m_figure(ui.node("ui_img_monster")),
      m_shine(ui.node("ui_img_monster_shine")), m_auras(ui.node("pnl_auras")), m_board(ui.widget("ui_img_rk_board")),
      m_bodyRest(m_body.position())
{
    for (const char* widget : {"ui_img_monster", "ui_img_monster_shine"})
        ui.image(widget).setPicture(monsterPicture(figure));
    m_shine.setBlend(BlendAdditive);
}

void MonsterView::playIntro(Callback onAppeared)
{
    const Vec2 rise{0, 200};
    Node& platform = m_ui.node("ui_img_ctn_monster");
    // Starts 200 lower, so that the relative move ends exactly where the layout had put the
    // platform.
    platform.setPosition(platform.position() - rise);
    // The fade outlasts the move, so the figure appears after 1.45 + 0.5 = 1.95 s.
    platform.runAction(sequence(delay(1.45F), spawn(moveBy(0.2F, rise), fadeIn(0.5F)),
                                call([this, onAppeared = std::move(onAppeared)] { appear(onAppeared); })));
}

void MonsterView::appear(const Callback& onAppeared)
{
    Sound::playEffect("ef_monster_appear.mp3");
    m_figure.setOpacity(Opaque);
    m_figure.setScale(0.6F);
    m_figure.runAction(sequence(scaleTo(0.17F, 1.4F), scaleTo(0.08F, 1)));
    onCue(*Armature::playOnce(m_auras, "anim_monster_appear", {}, MonsterSpot), "fire_monster_appear", onAppeared);
}

void MonsterView::startBobbing()
{
    // Up and down cancel out, so the bobbing doesn't drift. It runs on a node of its own, because
    // the shake of the body moves to absolute positions.
    const Vec2 hop{0, 7};
    m_ui.node("pnl_monster")
        .runAction(
            forever(sequence(moveBy(0.5F, hop).eased(Ease::sineInOut), moveBy(0.5F, -hop).eased(Ease::sineInOut))));
}

void MonsterView::flinch(int times, int strength)
{
    // The jolts are placed around the stored rest position and not the current one, so a blow
    // during another shake can't shift the monster for good.
    shake(m_body, m_bodyRest, times, strength);
    m_figure.setColor(Color::hex(0xff9cb4));
    m_figure.runAction(tintTo(0.15F, White), "hurt");
}

void MonsterView::gloat()
{
    // An earlier flash leaves the shine at scale 2 and opacity 0, so both are set afresh.
    m_shine.setScale(1);
    m_shine.setOpacity(110);
    m_shine.runAction(spawn(scaleTo(0.25F, 2), fadeOut(0.25F)), "flash");
}

void MonsterView::rage(float seconds)
{
    Sound::playEffect("ef_monster_crazy.mp3");
    m_shine.setScale(1);
    m_shine.setOpacity(150);
    m_shine.runAction(sequence(scaleTo(0.05F, 2), fadeOut(0.2F)), "flash");
    // Both parts together fill the given time: for 1 s the figure swells for 0.8 s and shrinks
    // back for 0.2 s.
    m_figure.runAction(sequence(scaleTo(seconds * 0.8F, 1.2F).eased(Ease::backOut), scaleTo(seconds * 0.2F, 1)));
}

void MonsterView::disappear()
{
    const auto burst = [this] {
        Sound::playEffect("ef_monster_appear.mp3");
        Armature::playOnce(m_auras, "anim_monster_appear", "Anim_dead", MonsterSpot);
    };
    // The figure is gone after 0.63 s, and is left at half size with opacity 0.
    m_figure.runAction(sequence(delay(0.3F), call(burst), scaleTo(0.08F, 1.4F), scaleTo(0.125F, 1),
                                spawn(scaleTo(0.125F, 0.5F), fadeOut(0.125F))));
}

void MonsterView::showRoundSkill(const RoundSkillState& state)
{
    // A start or stop happens only when state and board disagree; otherwise just the numbers below
    // are refreshed.
    if (state.isActive() && !m_board.isVisible())
        startRoundSkill(state);
    else if (!state.isActive() && m_board.isVisible())
        stopRoundSkill(state);
    if (!state.isActive())
        return;

    const int needed = state.skill().removeValue;
    // Counts down: with 10 needed and a progress of 3 the board reads 7/10 and the bar gets the
    // same share.
    m_board.setText("ui_text_rk_num", fmt::format("{}/{}", needed - state.progress(), needed));
    m_board.bar("ui_bar_rk_break").setShare(needed - state.progress(), needed);
}

void MonsterView::startRoundSkill(const RoundSkillState& state)
{
    const int removeType = static_cast<int>(state.skill().removeType);
    m_board.image("ui_img_rk_remove_type")
        .setPicture(removeType > 0 ? battlePicture("ui_monster_crack_{}", removeType) : "");
    m_board.setVisible(true);
    m_board.setScale(0);
    m_board.runAction(scaleTo(0.3F, 1).eased(Ease::backOut));

    if (const std::string_view name = armatureOf(state.effect()); !name.empty()) {
        const auto aura = Armature::playOn(m_auras, name, {}, MonsterSpot);
        // The callback is stored in the aura itself, so it takes a plain reference; a shared
        // pointer would make the aura own itself. onCue() runs it once, so the loop isn't started
        // anew later.
        onCue(*aura, "end_roundskill_begin", [&self = *aura] { self.play(Loop, Looping::Forever); });
    }
}

void MonsterView::stopRoundSkill(const RoundSkillState& state)
{
    m_board.setVisible(false);
    // Has to come before the closing movement is added, or that would be removed as well.
    m_auras.removeAllChildren();
    // The state is inactive by now but must still name the effect that ended.
    if (const std::string_view name = armatureOf(state.effect()); !name.empty())
        Armature::playOnce(m_auras, name, {}, MonsterSpot)->play(End, Looping::Once);
}

} // namespace qen
