/*
 * Shows what a blow does, on nodes that the ui already holds for effects, comets, numbers and the
 * miss flash. Combat is read at each call and not changed, so colours and numbers follow the state
 * of that moment. What has to wait for a comet or a buff is handed in as a callback. The ui and
 * the combat are held by reference and must outlive the view.
 */
#include "battle/views/HitView.h"

#include "engine/io/Sound.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace qen {
namespace {

/// Empty for a round skill that blocks nothing.
std::string immunityPicture(RoundEffect effect)
{
    switch (effect) {
    case RoundEffect::BlocksAll: return battlePicture("ui_img_immune_damage");
    case RoundEffect::BlocksSkills: return battlePicture("ui_img_immune_skill");
    case RoundEffect::BlocksPhysical: return battlePicture("ui_img_immune_phy");
    case RoundEffect::BlocksMagic: return battlePicture("ui_img_immune_mag");
    default: return {};
    }
}

Color cometColor(int lane, bool isBonus)
{
    return Color::hex(isBonus ? 0xffc62b : Lanes::isMagic(lane) ? 0x38c7ff : 0xff4fb8);
}

} // namespace

void PlayerRemEffect::init()
{
    for (std::size_t index = 0; index < m_trails.size(); ++index)
        m_trails.at(index) = add<ParticleSystem>(fmt::format("ui_layout_gamescene/par_rem_player_{}.plist", index));
}

void PlayerRemEffect::fly(Vec2 from, Vec2 to, float seconds, Callback onArrival)
{
    constexpr float TailTime = 0.35F;
    setVisible(true);
    setPosition(from);
    for (const auto& trail : m_trails)
        trail->restart();

    const auto arrive = [this, onArrival = std::move(onArrival)] {
        for (const auto& trail : m_trails)
            trail->stop();
        onArrival();
    };
    // It swings out wide, so that it is not taken for a note.
    const float side = from.x < Lanes::CenterX ? 0 : DesignSize.width;
    // For a lane left of the centre, a flight from (200, 100) to (320, 700) is bent by the points
    // (0, 230) and (0, 640).
    const Vec2 outwards{side, from.y + 130};
    const Vec2 inwards{side, to.y - 60};
    runAction(sequence(bezierTo(seconds, outwards, inwards, to), call(arrive), delay(TailTime), hide()));
}

HitView::HitView(Widget& ui, const Combat& combat)
    : m_ui(ui), m_combat(combat), m_effects(ui.node("pnl_effects")), m_numbers(ui.node("pnl_numbers")),
      m_missFlash(ui.node("ui_img_hit_miss"))
{
}

void HitView::showNoteHit(int lane, NoteResultType grade)
{
    // The grade's number picks the movement, so the order of NoteResultType has to match that of
    // the armature's movements.
    Armature::playOnce(m_effects, "anim_effect_note_hit_1", {}, footOf(lane))
        ->play(static_cast<int>(grade), Looping::Once);
}

void HitView::sendComet(int lane, Vec2 target, float seconds, Callback onArrival)
{
    // A comet is added only when the others are all still flying or fading, so the list grows no
    // longer than the most that were needed at once.
    const auto idle = std::ranges::find_if(m_comets, &PlayerRemEffect::isIdle);
    const auto comet =
        idle != m_comets.end() ? *idle : m_comets.emplace_back(m_ui.node("pnl_comets").add<PlayerRemEffect>());
    comet->setColor(cometColor(lane, m_combat.isBonus()));
    comet->fly(footOf(lane), target, seconds, std::move(onArrival));
}

void HitView::showMiss()
{
    // A Miss during an earlier fade starts from full strength again.
    m_missFlash.setOpacity(Opaque);
    m_missFlash.runAction(fadeOut(0.35F), "flash");
    shakeScreen(3, 5);
}

void HitView::showImpact(const std::string& armature, const std::string& movement, Vec2 position)
{
    if (!armature.empty())
        Armature::playOnce(m_effects, armature, movement, position);
}

// A value of 0 from the hero means a blocked blow and gives the picture of the immunity; from the
// other side it gives no number. A heal during the bonus gives none either.
NodePtr HitView::numberOf(const Damage& hit) const
{
    if (hit.value == 0)
        return hit.isByPlayer() ? make<Sprite>(immunityPicture(m_combat.roundSkill().effect())) : nullptr;
    if (hit.isHeal() && m_combat.isBonus())
        return nullptr;

    // In each atlas '/' is the sign that goes with it.
    const char* kind = hit.isHeal() ? "add" : m_combat.isBonus() ? "bonus" : "reduce";
    return make<DigitLabel>(battlePicture("ui_atl_{}_blood", kind), fmt::format("/{}", hit.value));
}

void HitView::showNumber(const Damage& hit, Vec2 position, float delaySeconds)
{
    const NodePtr number = numberOf(hit);
    if (!number)
        return;
    const float margin = number->size().width / 2;
    // Keeps the whole number on the screen: one that is 100 wide stays at least 50 from either
    // edge, so an x of 20 becomes 50.
    number->setPosition(std::min(std::max(position.x, margin), DesignSize.width - margin), position.y);
    // At a scale of 0 the number is unseen until its delay has passed.
    number->setScale(0);
    m_numbers.addChild(number);
    const Action life = sequence(scaleTo(0.05F, 1.1F), scaleTo(0.02F, 1), delay(0.3F), fadeOut(0.15F));
    // The drift takes its length from the other action, here 0.52 seconds, so the number rises
    // until it has faded.
    const Action drift = moveBy(static_cast<float>(life.duration()), {0, 50}).eased(Ease::out());
    number->runAction(sequence(delay(delaySeconds), spawn(life, drift), removeSelf()));
}

void HitView::showBuff(const BuffDisplay& buff, Callback onEnd)
{
    constexpr int HealArmature = 5;
    const bool heals = buff.icon == BuffDisplay::HealIcon;
    const bool lowers = !heals && buff.icon >= BuffDisplay::FirstLoweringIcon;
    const bool isOnHero = buff.side == Side::Player;
    // A raising and a lowering buff with the same remainder share an armature, and the movement
    // tells them apart. The heal icon is tested first and has an armature of its own.
    const int index = heals ? HealArmature : buff.icon % BuffDisplay::FirstLoweringIcon;

    Sound::playEffect("ef_buff.mp3");
    const auto armature = Armature::playOnce(m_effects, fmt::format("anim_buff_{}", index),
                                             lowers ? "Animation2" : "Animation1", isOnHero ? HeroSpot : MonsterSpot);
    armature->setScale(isOnHero ? 1 : 0.8F);
    // The heal's armature reports its end under another name; waiting for the wrong one would
    // leave onEnd uncalled.
    onCue(*armature, heals ? "end_buff_add_blood" : "end_buff", std::move(onEnd));
}

void HitView::shakeScreen(int times, int strength)
{
    shake(m_ui, {}, times, strength);
}

} // namespace qen
