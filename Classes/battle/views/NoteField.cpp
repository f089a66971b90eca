/*
 * Keeps the notes in flight in a list and shows them as children of a layer. createRow() turns a
 * chart row into notes and adds them to both, and updateAllNotes() moves them, reports the late
 * ones and drops those that are judged and gone. Pressed holds are found by lane, either to count
 * a tick or to let them go.
 */
#include "battle/views/NoteField.h"

#include "battle/rules/Judgement.h"

#include <cstdlib>

namespace qen {
namespace {

/// Only at the very end, and nobody can tell beforehand whether in or out.
void fadeLate(Note& note, float seconds)
{
    constexpr float Suddenness = 14;
    const bool appears = lrand48() % 2 == 1;
    // Starts at the opposite end of the fade.
    note.setOpacity(appears ? 0 : Opaque);
    note.runAction((appears ? fadeIn(seconds) : fadeOut(seconds)).eased(Ease::in(Suddenness)));
}

} // namespace

NoteField::NoteField(Node& layer, const Flight& flight, float holdTick)
    : m_layer(layer), m_flight(flight), m_holdTick(holdTick)
{
}

const LongNote* NoteField::takeTick(int lane)
{
    for (const NotePtr& note : m_notes)
        if (LongNote* hold = note->asLong(); hold && hold->lane() == lane && hold->isPressed())
            if (hold->checkNoteInMiddle())
                return hold;
    return nullptr;
}

void NoteField::createRow(const ChartRecord& row, LaneLook look, LaneMode mode)
{
    for (int lane = 0; lane < LaneCount; ++lane) {
        const int value = row.lanes.at(lane);
        if (value < ChartRecord::TapNote)
            continue;
        const NotePtr note =
            value == ChartRecord::TapNote ? createShortNote(lane, row, look) : createLongNote(lane, row, look);
        m_notes.push_back(note);
        m_layer.addChild(note);
        if (mode == LaneMode::Fading)
            fadeLate(*note, m_flight.fadeTime());
    }
}

NotePtr NoteField::createShortNote(int lane, const ChartRecord& row, LaneLook look) const
{
    return make<ShortNote>(lane, row.time(), row.type, look);
}

NotePtr NoteField::createLongNote(int lane, const ChartRecord& row, LaneLook look) const
{
    // A hold's value is one more than its ticks: 5 gives 4 ticks.
    return make<LongNote>(lane, row.time(), row.type, look, row.lanes.at(lane) - 1, m_holdTick);
}

void NoteField::updateAllNotes(double now, LaneMode mode, const std::function<void(int lane)>& onMissed)
{
    for (const NotePtr& note : m_notes) {
        note->updateNotePos(m_flight, now, mode);
        if (note->isLive() && now - note->time() > LateLimit) {
            // Marked before the callback runs, so a note is reported once. The callback must not
            // add or remove notes, as the loop is still walking the list.
            note->miss();
            onMissed(note->lane());
        }
    }
    // On wavy lanes a fast note leaves the screen before it is too late. It stays until it has been judged.
    std::erase_if(m_notes, [](const NotePtr& note) {
        const bool isOver = !note->isLive() && note->hasPassed();
        if (isOver)
            note->removeFromParent();
        return isOver;
    });
}

void NoteField::checkLongNoteMiss(int lane)
{
    for (const NotePtr& note : m_notes)
        if (LongNote* hold = note->asLong(); hold && hold->lane() == lane && hold->isPressed())
            hold->miss();
}

void NoteField::remove(Note& note)
{
    // The list may hold the last pointer to the note, so the erase comes second, and the caller's
    // reference may be dead afterwards.
    note.removeFromParent();
    std::erase_if(m_notes, [gone = &note](const NotePtr& other) { return other.get() == gone; });
}

void NoteField::clear()
{
    m_layer.removeAllChildren();
    m_notes.clear();
}

} // namespace qen
