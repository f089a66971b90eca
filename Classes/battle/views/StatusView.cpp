/*
 * Draws the fighters' health, skill energy, round and bonus gold at the top of the battle from a
 * Combat that it reads but doesn't change. The constructor fills in heads, names and skill, after
 * which refresh() compares the current figures with the last ones shown and redraws what differs,
 * so it can be called after any change. The skill's widgets exist in two bars and are filled in
 * pairs by suffix. The ready marks gathered by showSkill() are what showEnergy() later starts and
 * stops. Rounds, buffs and the intro are pushed in by the caller.
 */
#include "battle/views/StatusView.h"

#include "data/InfoMap.h"
#include "engine/io/Sound.h"

#include <algorithm>
#include <utility>

namespace qen {
namespace {

/// Heads, names and the skill are there twice: in the plain bar and in the bonus bar.
constexpr std::array<std::string_view, 2> BarSuffixes = {"", "_b"};

std::string named(std::string_view widget, std::string_view suffix)
{
    return fmt::format("{}{}", widget, suffix);
}

// Any value other than 0 and 2 gets the boy's head.
const char* headOf(int sex)
{
    constexpr int Girl = 0;
    constexpr int Sprite = 2;
    return sex == Girl ? "ui_img_head_girl.jpg" : sex == Sprite ? "ui_img_head_sprite.jpg" : "ui_img_head_boy.jpg";
}

} // namespace

// The shown HP starts at the real HP, so the first refresh() leaves the health bars alone and
// their percentages are set by hand here. Energy and gold start at -1 instead, so that an opening
// value of 0 still counts as a change and gets drawn. showSkill() has to come before refresh(),
// because showEnergy() runs over the marks it adds.
StatusView::StatusView(Widget& ui, const Combat& combat)
    : m_ui(ui.widget("pnl_status")),
      m_combat(combat), m_player{ui.bar("ui_bar_pblood"), ui.bar("ui_bar_pblood_w"), combat.hp(Side::Player)},
      m_monster{ui.bar("ui_bar_mblood"), ui.bar("ui_bar_mblood_w"), combat.hp(Side::Monster)}
{
    for (const std::string_view suffix : BarSuffixes) {
        showFighters(suffix);
        showSkill(suffix);
    }
    m_player.bar.setPercent(static_cast<float>(combat.hpPercent(Side::Player)));
    m_monster.bar.setPercent(static_cast<float>(combat.hpPercent(Side::Monster)));
    refresh();
}

void StatusView::showFighters(std::string_view suffix)
{
    m_ui.image(named("ui_img_head_player", suffix)).setPicture(headOf(m_combat.player().sex));
    m_ui.image(named("ui_img_head_monster", suffix))
        .setPicture(fmt::format("icon/monster/icon_{}.jpg", m_combat.monster().figure));
    m_ui.setText(named("ui_ttf_pname", suffix), m_combat.player().name);
    m_ui.setText(named("ui_ttf_mname", suffix), m_combat.monster().name);
}

void StatusView::showSkill(std::string_view suffix)
{
    const SkillInfo& skill = m_combat.player().skill;
    m_ui.show(named("ui_bar_skill", suffix), m_combat.player().hasSkill);
    if (!m_combat.player().hasSkill)
        return;

    ImageWidget& icon = m_ui.image(named("ui_img_skill_icon", suffix));
    icon.setPicture("icon/" + skill.icon);
    m_ui.image(named("ui_img_skill_level", suffix))
        .setPicture(fmt::format("icon/border/share_ui_ctn_layer_box0{}.png", skill.qlty));
    m_ui.image(named("ui_img_trigger_type", suffix))
        .setPicture(battlePicture("ui_skill_trigger_{}", skill.triggerType));

    const auto mark = icon.add<Armature>("anim_skill_full");
    mark->setPosition(icon.size().center());
    mark->setScale(0.6F);
    // Kept because showEnergy() plays or stops the marks; with a skill there are two, one for each
    // bar, and without one the list stays empty.
    m_readyMarks.push_back(mark);
}

// Meant to run once: the halves move by their own width from where they stand, so a second call
// would push them further. The rebound of 14 is taken back by the last step, which leaves a net
// move of exactly one width.
void StatusView::playIntro()
{
    constexpr float SlideTime = 0.15F;
    Sound::playEffect("ef_combat_top_collide.mp3");
    for (const auto& [name, direction] : {std::pair("ui_img_top_l", 1.0F), std::pair("ui_img_top_r", -1.0F)}) {
        Node& half = m_ui.node(name);
        const Vec2 rebound{-direction * 14, 0};
        half.runAction(sequence(moveBy(SlideTime, {direction * half.size().width, 0}).eased(Ease::in()),
                                moveBy(0.06F, rebound).eased(Ease::out()), moveBy(0.08F, -rebound).eased(Ease::in())));
    }

    // Waits for the slide to finish, so the sign shrinks into place from triple size just as the
    // halves meet.
    Node& versus = m_ui.node("ui_img_vs");
    versus.setScale(3);
    versus.runAction(sequence(delay(SlideTime), spawn(fadeIn(0.15F), scaleTo(0.25F, 1).eased(Ease::backOut))));

    // The ring starts at 0.4 s, when the sign has settled (0.15 + 0.25), and is full at 1 s. The
    // still picture then takes over and the ring removes itself.
    const auto ring = make<ProgressTimer>(battlePicture("ui_img_vs_line"), ProgressTimer::Type::Radial);
    m_ui.mount("pnl_vs_line", ring);
    ring->runAction(sequence(delay(0.4F), progressTo(0.6F, 100),
                             call([this] { m_ui.node("ui_img_vs_line").setOpacity(Opaque); }), removeSelf()));
}

void StatusView::refresh()
{
    showHealth(m_player, Side::Player);
    showHealth(m_monster, Side::Monster);
    // The exchange stores the new value and hands back the old one for the comparison.
    // showEnergy() and bonusBarShow() read the stored value, so it must be in place before they
    // run.
    if (std::exchange(m_shownEnergy, m_combat.energy()) != m_combat.energy())
        showEnergy();
    if (std::exchange(m_shownGold, m_combat.bonusGold()) != m_combat.bonusGold())
        bonusBarShow();
}

// Animates a change of HP, and returns at once if there is none. Falling from 80 to 60 percent,
// the flash starts at 80 and shrinks to 60 in 0.48 s. If a hit to 40 follows while the flash is
// visible at 70, it goes on from 70 and not from the bar's 60, so quick hits add up to one visible
// loss.
void StatusView::showHealth(Health& health, Side side)
{
    constexpr float BlinkTime = 0.08F;
    if (std::exchange(health.shownHp, m_combat.hp(side)) == m_combat.hp(side))
        return;
    const auto percent = static_cast<float>(m_combat.hpPercent(side));
    // The white bar starts at the old length and shrinks to the new one, which shows how much was lost.
    health.flash.setPercent(std::max(health.flash.opacity() > 0 ? health.flash.percent() : 0, health.bar.percent()));
    health.flash.runAction(spawn(repeat(sequence(fadeTo(BlinkTime, 150), fadeTo(BlinkTime, 0)), 3),
                                 progressTo(6 * BlinkTime, percent).eased(Ease::in())),
                           "blink");
    // Set last, since the flash takes its starting length from the bar's old percentage.
    health.bar.setPercent(percent);
}

void StatusView::showEnergy()
{
    const int need = m_combat.energyNeed();
    const bool isReady = m_combat.isSkillReady();
    for (const std::string_view suffix : BarSuffixes) {
        Bar& bar = m_ui.bar(named("ui_bar_skill", suffix));
        bar.setFillPicture(isReady ? "ui/bar_gold.png" : "ui/bar_cyan.png");
        bar.setShare(m_shownEnergy, need);
        m_ui.setText(named("ui_ttf_skill_value", suffix), fmt::format("{}/{}", m_shownEnergy, need));
    }
    for (const auto& mark : m_readyMarks) {
        mark->setVisible(isReady);
        isReady ? mark->play() : mark->stop();
    }
}

// The two bars share 100 percent between them. With 250 of 1000 coins the player's goes to 25, the
// monster's to 75, and the arrow to a quarter of the track. The product is taken in 64 bits
// because gold times 100 leaves the range of a 32-bit int above about 21 million, and a monster
// without loot counts as 0 percent instead of dividing by zero.
void StatusView::bonusBarShow()
{
    constexpr float MoveTime = 0.5F;
    const int loot = m_combat.monster().lootCoins;
    const auto percent = static_cast<float>(loot > 0 ? std::int64_t{m_shownGold} * 100 / loot : 0);

    m_ui.setText("ui_alt_bonus_limit", fmt::format("{}/{}", m_shownGold, loot));
    m_ui.bar("ui_bar_bonus_player").runAction(progressTo(MoveTime, percent), "gold");
    m_ui.bar("ui_bar_bonus_monster").runAction(progressTo(MoveTime, 100 - percent), "gold");
    const Size track = m_ui.node("ui_bar_bonus_player").size();
    m_ui.node("ui_img_bonus_arrow")
        .runAction(moveTo(MoveTime, {percent * track.width / 100, track.height / 2}), "gold");
}

void StatusView::showRound(int round, int rounds)
{
    m_ui.setText("ui_ttf_round_num", fmt::format("{} {}/{}", text("roundInfo"), round, rounds));
    m_ui.node("ui_img_round_num_board").runAction(fadeTo(0.3F, Opaque));
}

void StatusView::showBonusBar()
{
    Node& bar = m_ui.node("ui_img_top_b");
    // Rounds after the first bonus round end here, so the bar doesn't drop in again.
    if (bar.isVisible())
        return;
    const Vec2 drop{0, -bar.size().height};
    bar.setVisible(true);
    // Lifts the bar by its own height, so that the relative drop ends where the layout had put it.
    bar.setPosition(bar.position() - drop);
    bar.runAction(moveBy(0.35F, drop).eased(Ease::bounceOut));
    m_ui.hide("ui_ctn_top");
}

// Slots fill in the listed order: 0 then 1 for the player, 3 then 2 for the monster. For the
// player, icon 4 takes slot 0 with tag 5, a second 4 makes that slot pulse, and icon 7 takes slot
// 1 with tag 8. With both slots taken, another icon shows nothing.
void StatusView::showBuff(Side side, int icon)
{
    // A slot's tag is 0 while it is free, and then one more than its icon.
    for (const int index : side == Side::Player ? std::array{0, 1} : std::array{3, 2}) {
        ImageWidget& slot = m_ui.image(fmt::format("ui_img_buff_{}", index));
        if (slot.tag() == icon + 1)
            return slot.runAction(sequence(scaleTo(0.12F, 1.5F), scaleTo(0.2F, 1)));
        if (slot.tag() == 0) {
            slot.setTag(icon + 1);
            slot.setPicture(battlePicture("ui_buff_{}", icon));
            slot.setVisible(true);
            slot.setOpacity(0);
            return slot.runAction(sequence(delay(0.33F), fadeIn(0.2F)));
        }
    }
}

} // namespace qen
