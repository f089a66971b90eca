/*
 * Plays a draw as a chain of timed steps, each of which starts the next. play() starts Animation1
 * on the capsule machine, its completion starts the rattle, and a timer then swaps the machine for
 * the prizes. From there a single draw and a ten-draw part ways, and both end by running
 * m_onShown. Prizes are only appended and the machine is taken off the node, so an instance serves
 * one play(); the result screen makes a new one for each request.
 */
#include "shop/draw/DrawReveal.h"

#include "common_widget/item/Quality.h"
#include "common_widget/reward/PublicUtility.h"
#include "data/Items.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/io/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace qen {
namespace {

// Both halves of the show, machine and bursts, are movements of this one armature, which init()
// loads before addAnim() first plays it.
constexpr const char* Show = "anim_lottery2";
const Vec2 CapsulePlace{320, 428};
const Vec2 ConfettiPlace{319, 422};
constexpr int LightZ = -1;
constexpr int PrizeZ = 100;
constexpr int ConfettiZ = 1000;

constexpr float SuspenseTime = 1;
constexpr float SpinTime = 0.3F;
constexpr float SpinDegrees = 1440;
constexpr float SinglePrizeScale = 1.5F;

constexpr float RingRadius = 200;
constexpr int PrizesPerWave = 3;
// Waves count from 0, so ten prizes leave as three, three and four: the tenth has 9 / 3 = 3, which
// is capped to 2.
constexpr int LastWave = 2;
constexpr float WaveInterval = 0.8F;
constexpr float FlightTime = 0.4F;
constexpr float BounceTime = 0.1F;
constexpr float BounceScale = 1.2F;
constexpr float LatestGlow = 0.5F;

/// From this quality on a prize gets rays as well as a glow.
constexpr int EpicQuality = 4;

} // namespace

void DrawReveal::init()
{
    ArmatureCache::getInstance().load("animations/anim_lottery/anim_lottery2.ExportJson");
    m_machine = addAnim("Animation0");
}

std::shared_ptr<Armature> DrawReveal::addAnim(std::string_view movement)
{
    return Armature::playOn(*this, Show, movement);
}

void DrawReveal::addParticle()
{
    m_confetti = make<ParticleSystem>("animations/anim_lottery/fangshe.plist");
    m_confetti->setPosition(ConfettiPlace);
    addChild(m_confetti, ConfettiZ);
}

void DrawReveal::play(JsonView rewards, bool isTen, std::function<void()> onShown)
{
    // Kept as a value of its own, because the prizes are built only after Animation1 and the
    // suspense, when the caller's view may no longer hold.
    m_rewards = rewards.value();
    m_isTen = isTen;
    m_onShown = std::move(onShown);

    Sound::playEffect(isTen ? "ef_lottery_ten.mp3" : "ef_lottery_one.mp3");
    m_machine->play("Animation1");
    m_machine->onComplete([this](Armature& machine) { onMovementEvent(machine); });
}

void DrawReveal::onMovementEvent(Armature& machine)
{
    // The capsule has dropped: it rattles a while before it bursts.
    if (machine.movementName() != "Animation1")
        return;
    // The completion callback stays set while this loops, so the name check above keeps the loop
    // from starting a second timer.
    machine.play("Animation2", Looping::Forever);
    scheduleOnce(SuspenseTime, [this] { call_startShowIcon(); });
}

void DrawReveal::call_startShowIcon()
{
    m_machine->removeFromParent();
    for (const JsonView reward : JsonView(m_rewards)) {
        const Prize prize{make<Node>(), PublicUtility::showReward(reward, false)};
        prize.holder->setName("prize");
        prize.holder->setPosition(CapsulePlace);
        // Scale 0 hides the prizes inside the capsule until showOne() or showTen() scales them up.
        prize.holder->setScale(0);
        prize.holder->addChild(prize.icon);
        addChild(prize.holder, PrizeZ);
        m_prizes.push_back(prize);
    }
    if (m_isTen)
        showTen();
    else
        showOne();
}

void DrawReveal::call_runAnim3_one()
{
    addAnim("Animation3_one");
}

void DrawReveal::call_runAnim3()
{
    Armature::playOnce(*this, Show, "Animation3");
}

void DrawReveal::showOne()
{
    addAnim("Animation4");
    call_runAnim3_one();
    for (const Prize& prize : m_prizes) {
        // Four full turns while the prize grows to one and a half times its size.
        prize.holder->runAction(spawn(rotateBy(SpinTime, SpinDegrees), scaleTo(SpinTime, SinglePrizeScale)));
        call_runAnim5(prize);
    }
    m_onShown();
}

void DrawReveal::showTen()
{
    addParticle();
    call_runAnim3();

    const int count = static_cast<int>(m_prizes.size());
    float wait = 0;
    for (int index = 0; index < count; ++index) {
        // Equal steps round the ring. With ten prizes the first stands at 36 degrees and the last
        // at 360, where sine is 0 and cosine 1, so it lies on the ring's vertical axis.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index + 1) / static_cast<float>(count);
        const Vec2 place = m_ringCenter + RingRadius * Vec2(std::sin(angle), std::cos(angle));
        wait = WaveInterval * static_cast<float>(std::min(index / PrizesPerWave, LastWave));
        m_prizes[index].holder->runAction(sequence(delay(wait), scaleTo(0, 1),
                                                   moveTo(FlightTime, place).eased(Ease::sineOut),
                                                   scaleTo(BounceTime, BounceScale), scaleTo(BounceTime, 1)));
    }
    // After the loop, wait is that of the last wave. For ten prizes that gives 1.6 + 0.4 + 0.2 =
    // 2.2 seconds, when the last one has finished bouncing.
    scheduleOnce(wait + FlightTime + 2 * BounceTime, [this] { call_showTenMore(); });
}

void DrawReveal::call_showTenMore()
{
    m_confetti->runAction(sequence(fadeOut(FlightTime), removeSelf()));
    addAnim("Animation4");
    // lrand48() is below 2^31, so the product spreads the glows at random over the first half
    // second instead of lighting them together.
    for (const Prize& prize : m_prizes)
        scheduleOnce(static_cast<float>(lrand48()) * 0x1p-31F * LatestGlow, [prize] { call_runAnim5(prize); });
    m_onShown();
}

// Lights a prize that has come out. The light hangs on the holder behind the icon, so it moves and
// scales with it, and the icon's touch state is switched on only now.
void DrawReveal::call_runAnim5(const Prize& prize)
{
    const int quality = describeItem(prize.icon->item()).qlty;
    const char* movement = quality >= EpicQuality ? "Animation5_epic" : "Animation5";
    Armature::playOn(*prize.holder, Show, movement, {}, LightZ)->setColor(qualityColor(quality));
    PublicUtility::setRewardTouchState(*prize.icon, true);
}

} // namespace qen
