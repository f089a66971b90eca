// The notes that fly down the lanes: taps and holds. Each is placed anew from the clock in every frame, so that it
// stays with the music whatever the frame rate does.
#pragma once

#include "battle/rules/Chart.h"
#include "battle/views/Stagecraft.h"
#include "engine/scene/Sprite.h"

namespace qen {

class LongNote;

class Note : public Sprite {
public:
    Note(int lane, float time, RecordType type);

    int lane() const { return m_lane; }
    /// In chart seconds.
    float time() const { return m_time; }
    RecordType type() const { return m_type; }
    /// It can still be judged.
    bool isLive() const { return tag() == Live; }
    /// Null for a tap.
    virtual LongNote* asLong() { return nullptr; }

    /// Puts it where it is at `now` on its flight.
    virtual void updateNotePos(const Flight& flight, double now, LaneMode mode) = 0;
    /// Nothing of it is left on the screen.
    virtual bool hasPassed() const = 0;
    /// Takes it out of play and greys it.
    virtual void miss() = 0;

protected:
    enum Mark { Judged = 0, Live = 1 };

    /// Puts a note's picture at that height of this lane.
    void place(Sprite& piece, float y) const;

private:
    int m_lane;
    float m_time;
    RecordType m_type;
};

class ShortNote : public Note {
public:
    ShortNote(int lane, float time, RecordType type, LaneLook look);

    void updateNotePos(const Flight& flight, double now, LaneMode mode) override;
    bool hasPassed() const override { return position().y <= -size().height; }
    void miss() override;
};

/// A head, a tail and a ribbon between them. While it is held it scores a Perfect for each of its ticks.
class LongNote : public Note {
public:
    LongNote(int lane, float time, RecordType type, LaneLook look, int ticks, float holdTick);
    void init() override;

    LongNote* asLong() override { return this; }
    int ticks() const { return m_ticks; }
    /// When its tail reaches the judge line.
    double endTime() const { return m_endTime; }
    bool isPressed() const { return m_pressed; }
    /// The crit of its head, which all its ticks share.
    int crit() const { return m_crit; }

    /// Its head was hit.
    void press(int crit);
    /// Answers whether a tick was left, and counts it.
    bool checkNoteInMiddle();

    void updateNotePos(const Flight& flight, double now, LaneMode mode) override;
    bool hasPassed() const override { return m_tail->position().y <= 0; }
    /// Also what letting go of it does.
    void miss() override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// Puts the tail, where the hold began, at that height; the ribbon stretches from the head up to it.
    void setBeginPosition(float y);
    void drawRibbon(Renderer& renderer, const DrawState& state) const;

    std::shared_ptr<Sprite> m_head;
    std::shared_ptr<Sprite> m_tail;
    int m_ticks;
    double m_endTime;
    int m_ticksDone = 0;
    int m_crit = 1;
    bool m_pressed = false;
};

} // namespace qen
