/*
 * Plays the shared effects on a layout the caller supplies and reports their end through
 * callbacks. openBox() leads into burst() after its wait, so its callback comes when the burst
 * animation is complete, not when the rattling stops.
 */
#include "common_widget/reward/Unveiling.h"

#include "common_widget/reward/PublicUtility.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/io/Sound.h"

namespace qen::Unveiling {
namespace {

constexpr int FrontZOrder = 20;
constexpr int BackZOrder = -1;

void play(Layout& ui, std::string_view armature, Vec2 where, std::function<void()> onDone)
{
    Armature::playOnce(ui, armature, "Animation1", where, FrontZOrder)->onComplete([onDone = std::move(onDone)](auto&) {
        onDone();
    });
}

} // namespace

NodePtr showItem(Layout& ui, JsonView item)
{
    return mountReward(ui, "pnl_shake/img_shake", item, false);
}

void openBox(Layout& ui, Vec2 where, float speed, float seconds, std::function<void()> onOpened)
{
    Sound::playEffect("ef_case_open.mp3");
    ui.playTimeline("Animation0", speed);
    // The lambda keeps only a reference to the layout, which must still exist when the wait is
    // over.
    ui.scheduleOnce(seconds, [&ui, where, onOpened = std::move(onOpened)] { burst(ui, where, onOpened); });
}

void burst(Layout& ui, Vec2 where, std::function<void()> onBurst)
{
    // The box has to vanish before the burst plays in its place. enchant() has no such step, so
    // its callers hide the panel themselves.
    ui.hide("pnl_shake");
    play(ui, "anim_openbox", where, std::move(onBurst));
}

void enchant(Layout& ui, Vec2 where, std::function<void()> onDone)
{
    play(ui, "anim_addsoul", where, std::move(onDone));
}

NodePtr celebrate(Layout& ui, Vec2 where)
{
    NodePtr rays = Armature::playOn(ui, "anim_openbox", "Animation2", where, BackZOrder);
    const auto confetti = make<ParticleSystem>("animations/anim_openbox/kaibaoxiang.plist");
    confetti->setPosition(where);
    ui.addChild(confetti, BackZOrder);
    return rays;
}

} // namespace qen::Unveiling
