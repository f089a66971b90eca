/*
 * Dresses, lights and moves the floor of the lanes by working on the nodes of a given layout. The
 * constructor and the bonus transition both go through setChannelMode(), which swaps the pictures
 * and remembers the look, so that a later sweep() draws its lights to match. The intro and the
 * transition both end in rise(), which brings the floor up from its sunk place. The other methods
 * switch or animate highlights, side lights, beams and backdrop directly.
 */
#include "battle/views/LaneView.h"

#include "engine/io/Sound.h"
#include "engine/scene/Sprite.h"

#include <cmath>
#include <utility>

namespace qen {
namespace {

const Vec2 FloorRest{320, 0};
const Vec2 FloorSunk{320, -200};

struct LookPart {
    const char* widget;
    const char* picture;
    /// The monster's platform, which may be on its way in or out.
    bool keepsOpacity = false;
};

constexpr LookPart LookParts[] = {
    {"ui_bg_channel", "ui_bg_channel"},
    {"ui_bg_channel_1", "ui_bg_channel"},
    {"ui_img_l", "ui_img_channel_r"},
    {"ui_img_r", "ui_img_channel_r"},
    {"ui_channel_0", "ui_channel_3"},
    {"ui_channel_1", "ui_channel_2"},
    {"ui_channel_2", "ui_channel_2"},
    {"ui_channel_3", "ui_channel_3"},
    {"ui_img_ctn_monster", "ui_ctn_layer_arena", true},
};

std::shared_ptr<EffectLight> hangLamp(Node& rig, Vec2 position, float degrees)
{
    auto lamp = rig.add<EffectLight>();
    lamp->setPosition(position);
    lamp->setRotation(degrees);
    return lamp;
}

} // namespace

// The beams are built before the body runs, because setChannelMode() colours them. They hang
// mirrored about x = 320: 24 and 616 both lie 296 away from it, with opposite angles.
LaneView::LaneView(Widget& ui, const std::string& background, LaneLook look)
    : m_ui(ui), m_floor(ui.node("ui_bg_channel")), m_sideLights{&ui.node("ui_img_l"), &ui.node("ui_img_r")},
      m_beams{hangLamp(ui.node("pnl_beams"), {24, 940}, 164), hangLamp(ui.node("pnl_beams"), {616, 940}, -164)},
      m_look(look)
{
    for (int lane = 0; lane < LaneCount; ++lane)
        m_highlights.at(lane) = &ui.node(fmt::format("ui_channel_{}", lane));
    ui.image("ui_img_shine").setPicture(background + ".jpg");
    setChannelMode(look);
}

void LaneView::setChannelMode(LaneLook look)
{
    constexpr Color Green{60, 255, 60};
    constexpr Color Blue{60, 60, 255};
    constexpr Color Amber{255, 174, 60};

    m_look = look;
    // The four lane highlights are in the table too and become opaque here, so the loop that puts
    // them out has to come after this one.
    for (const auto& [widget, picture, keepsOpacity] : LookParts) {
        ImageWidget& part = m_ui.image(widget);
        part.setPicture(battlePicture("{}{}", picture, suffixOf(look)));
        if (!keepsOpacity)
            part.setOpacity(Opaque);
    }
    // The new floor starts unlit; a finger lights a lane when it next touches one.
    for (Node* highlight : m_highlights)
        highlight->setOpacity(0);
    for (const auto& beam : m_beams)
        beam->setColors(look == LaneLook::Bonus ? Amber : Green, look == LaneLook::Bonus ? Amber : Blue);
}

void LaneView::playIntro()
{
    m_floor.scheduleOnce(0.85F, [this] {
        Sound::playEffect("ef_channel_drop_down.mp3");
        rise();
    });
}

void LaneView::playBonusTransition()
{
    // The lights stay off until showLights(true) is called.
    showLights(false);
    Sound::playEffect("ef_channel_drop_down.mp3");
    // 16 jolts and the return to rest take 17 * 0.03 = 0.51 s, which ends just before the fall
    // begins at 0.55 s. A longer shake would fight the fall over the floor's position.
    shake(m_floor, FloorRest, 16, 12);
    const auto turnToGold = [this] {
        Sound::playEffect("ef_channel_rise_up.mp3");
        // setChannelMode() leaves the floor opaque, so it has to come before rise(), which hides
        // the floor again and then fades it in.
        setChannelMode(LaneLook::Bonus);
        rise();
    };
    m_floor.runAction(sequence(delay(0.55F), spawn(moveTo(0.4F, FloorSunk).eased(Ease::backIn), fadeOut(0.4F)),
                               delay(0.35F), call(turnToGold)));
}

void LaneView::rise()
{
    // Sets its own starting state, so it works for the first entrance as well as after a fall.
    m_floor.setVisible(true);
    m_floor.setOpacity(0);
    m_floor.setPosition(FloorSunk);
    m_floor.runAction(spawn(moveTo(1.2F, FloorRest).eased(Ease::elasticOut), fadeIn(0.4F)));
}

void LaneView::setMaskIsVisible(int lane, bool shown)
{
    m_highlights.at(lane)->setOpacity(shown ? Opaque : 0);
}

// One dip per call: with a beat of 0.5 s the lights dim for 0.25 s and brighten for 0.25 s.
void LaneView::pulse(float beatPeriod)
{
    constexpr int Dimmest = 120;
    const Action beat = sequence(fadeTo(beatPeriod / 2, Dimmest), fadeTo(beatPeriod / 2, Opaque));
    for (Node* light : m_sideLights)
        light->runAction(beat, "pulse");
}

void LaneView::showLights(bool shown)
{
    for (Node* light : m_sideLights)
        light->setVisible(shown);
    m_ui.show("pnl_beams", shown);
}

void LaneView::setCurFavor(int favor)
{
    // From this level on the house lights go down, which leaves the stage to the beams.
    constexpr int DimmingFavor = 8;
    constexpr Color Dimmed{90, 90, 90};
    // Stores the new level and compares the old one in a single step. A repeated level changes
    // nothing, and neither does a first call with 0, the starting value.
    if (std::exchange(m_favor, favor) == favor)
        return;
    m_ui.node("ui_img_shine").runAction(tintTo(0.3F, favor >= DimmingFavor ? Dimmed : White), "favor");
    for (const auto& beam : m_beams)
        beam->setState(favor);
}

void LaneView::flare()
{
    for (const auto& beam : m_beams)
        beam->addSpeed();
}

void LaneView::sweep(float seconds)
{
    constexpr int LightsPerLane = 29;
    // Each light is so much smaller than the one before, which spaces them evenly over the floor.
    constexpr float Perspective = 0.94F;

    Node& layer = m_ui.node("pnl_lane_lights");
    for (int step = 0; step < LightsPerLane; ++step) {
        const auto scale = static_cast<float>(std::pow(Perspective, step));
        // The scale also serves as the position: step 0 has scale 1 and lies at the foot, while
        // step 28 has 0.94^28, about 0.18, and lies some 82% of the way to the top.
        const float y = std::lerp(Lanes::TopY, Lanes::FootY, scale);
        // The starts are spread over the first 80% of the time. For 1 s the last light starts at
        // 0.77 s and is gone at about 1.46 s, so the lights outlast the given time a little.
        const Action flash = sequence(delay(seconds * 0.8F * static_cast<float>(step) / LightsPerLane), fadeIn(0.04F),
                                      fadeOut(0.15F + seconds / 2), removeSelf());
        for (int lane = 0; lane < LaneCount; ++lane) {
            const auto light =
                layer.add<Sprite>(battlePicture("ui_energy_{}{}", pictureIndexOf(lane), suffixOf(m_look)));
            light->setPosition(Lanes::getNotePosX(lane, y), y);
            light->setScale(scale);
            light->setOpacity(0);
            light->setBlend(BlendAdditive);
            light->runAction(flash);
        }
    }
}

void LaneView::clearSweep()
{
    // Only needed to cut a sweep short, since each light removes itself when its flash is over.
    m_ui.node("pnl_lane_lights").removeAllChildren();
}

} // namespace qen
