// The notes that are on the lanes, from their creation at the far end until they are hit or have passed.
#pragma once

#include "battle/views/Notes.h"

namespace qen {

using NotePtr = std::shared_ptr<Note>;

class NoteField {
public:
    NoteField(Node& layer, const Flight& flight, float holdTick);

    /// In the order of their creation.
    const std::vector<NotePtr>& all() const { return m_notes; }
    /// The first hold of the lane that is pressed and still has a tick to score, which is then counted.
    const LongNote* takeTick(int lane);

    void createRow(const ChartRecord& row, LaneLook look, LaneMode mode);
    /// Moves every note, reports those that have become too late, and drops those that have passed.
    void updateAllNotes(double now, LaneMode mode, const std::function<void(int lane)>& onMissed);
    /// Lets go of the lane's holds: they score no more, but are no Miss.
    void checkLongNoteMiss(int lane);
    void remove(Note& note);
    void clear();

private:
    NotePtr createShortNote(int lane, const ChartRecord& row, LaneLook look) const;
    NotePtr createLongNote(int lane, const ChartRecord& row, LaneLook look) const;

    Node& m_layer;
    Flight m_flight;
    float m_holdTick;
    std::vector<NotePtr> m_notes;
};

} // namespace qen
