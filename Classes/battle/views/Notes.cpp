/*
 * Places and draws taps and holds. On each update the Flight turns the seconds since a note's time
 * into a height, and place() derives position, scale and mirroring from it. A tap is one sprite,
 * while a hold has sprites for head and tail and draws its own picture as a ribbon between them.
 * The tag says whether a note can still be judged; press() and miss() both end that.
 */
#include "battle/views/Notes.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace qen {
namespace {

bool isOnLeft(int lane)
{
    // With four lanes, 0 and 1 are mirrored.
    return lane < LaneCount / 2;
}

std::string missedPicture(int lane)
{
    return battlePicture("ui_nb_mnote_{}", pictureIndexOf(lane));
}

} // namespace

Note::Note(int lane, float time, RecordType type) : m_lane(lane), m_time(time), m_type(type)
{
    setTag(Live);
}

void Note::place(Sprite& piece, float y) const
{
    piece.setPosition(Lanes::getNotePosX(m_lane, y), y);
    piece.setScale(Lanes::getNoteScale(y));
    piece.setFlippedX(isOnLeft(m_lane));
}

ShortNote::ShortNote(int lane, float time, RecordType type, LaneLook look) : Note(lane, time, type)
{
    const int index = pictureIndexOf(lane);
    setPicture(look == LaneLook::Bonus ? battlePicture("ui_nb_note_{}_b", index)
                                       : battlePicture("ui_nb_begin_{}", index));
    place(*this, Lanes::TopY);
}

void ShortNote::updateNotePos(const Flight& flight, double now, LaneMode mode)
{
    place(*this, flight.heightAt(now - time(), mode));
}

void ShortNote::miss()
{
    setTag(Judged);
    setPicture(missedPicture(lane()));
}

LongNote::LongNote(int lane, float time, RecordType type, LaneLook look, int ticks, float holdTick)
    : Note(lane, time, type), m_ticks(ticks), m_endTime(time + (ticks + 1.0) * holdTick)
{
    const std::string cap = battlePicture("ui_nb_note_{}{}", pictureIndexOf(lane), suffixOf(look));
    m_head = make<Sprite>(cap);
    m_tail = make<Sprite>(cap);
    setPicture(battlePicture("ui_nb_note_long_n_{}{}", pictureIndexOf(lane), suffixOf(look)));
    // The hold itself is not moved; its caps and ribbon are placed in lane coordinates, so its
    // origin stays at the corner.
    setAnchor({});
}

void LongNote::init()
{
    for (const auto& cap : {m_tail, m_head}) {
        place(*cap, Lanes::TopY);
        addChild(cap);
    }
}

void LongNote::press(int crit)
{
    // No longer live, so the hold can't become too late while it is held.
    setTag(Judged);
    m_pressed = true;
    m_crit = crit;
}

bool LongNote::checkNoteInMiddle()
{
    if (m_ticksDone >= m_ticks)
        return false;
    ++m_ticksDone;
    return true;
}

void LongNote::updateNotePos(const Flight& flight, double now, LaneMode mode)
{
    const float tailY = flight.heightAt(now - m_endTime, mode);
    // A pressed head stays at the foot of the lane while the tail comes down to it. Once let go,
    // it follows the flight again.
    place(*m_head, m_pressed ? Lanes::FootY : flight.heightAt(now - time(), mode));
    setBeginPosition(tailY);
    // The tail has reached the head, so nothing is left to show, but the hold isn't dropped until
    // hasPassed() is true.
    if (m_pressed && tailY < Lanes::FootY)
        setVisible(false);
}

void LongNote::setBeginPosition(float y)
{
    constexpr float TailFlatness = 0.5F;
    place(*m_tail, y);
    // place() has just reset both scales, so the flattening doesn't build up from frame to frame.
    m_tail->setScale(m_tail->scaleX(), m_tail->scaleY() * TailFlatness);
}

void LongNote::miss()
{
    setTag(Judged);
    // Ends the scoring of ticks as well as the glow in draw().
    m_pressed = false;
    m_head->setPicture(missedPicture(lane()));
    m_tail->setPicture(missedPicture(lane()));
    setPicture(battlePicture("ui_nb_note_long_m_{}", pictureIndexOf(lane())));
}

void LongNote::draw(Renderer& renderer, const DrawState& state)
{
    drawRibbon(renderer, state);
    // A held ribbon glows: it is drawn again on top, additively, at 30% of its alpha.
    if (m_pressed)
        drawRibbon(renderer, {state.transform, state.color, state.alpha * 0.3F, BlendAdditive});
}

void LongNote::drawRibbon(Renderer& renderer, const DrawState& state) const
{
    // One tapering quad would kink the picture along its diagonal; in thin strips that cannot be seen.
    constexpr int Strips = 24;
    // Cuts off what lies below the screen: a head at -100 and a tail at 300 give a ribbon from 0
    // to 300.
    const float bottom = std::max(m_head->position().y, 0.0F);
    const float top = m_tail->position().y;
    if (top <= bottom)
        return;

    const auto corner = [&](int strip, float across) {
        const float along = static_cast<float>(strip) / Strips;
        const float y = std::lerp(bottom, top, along);
        // Half the scaled width to either side: 80 wide at scale 0.5 gives -20 and +20.
        const float x = Lanes::getNotePosX(lane(), y) + (across - 0.5F) * size().width * Lanes::getNoteScale(y);
        return Corner{{x, y}, {across, along}, White};
    };
    // Neighbouring strips compute their common edge from the same index, so no gap opens between
    // them.
    for (int strip = 0; strip < Strips; ++strip)
        renderer.drawQuad(picture(), {corner(strip, 0), corner(strip, 1), corner(strip + 1, 1), corner(strip + 1, 0)},
                          state);
}

} // namespace qen
