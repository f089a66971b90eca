// A whole piece of music: who plays which notes. Made from a score and its entry in a manifest (see docs/sound.md).
#pragma once

#include "engine/io/Json.h"
#include "tools/bake/sound/Phrase.h"

#include <string>
#include <vector>

namespace qen::bake {

/// The keys of a General MIDI drum kit.
enum Drum {
    Kick = 36,
    Rim = 37,
    Snare = 38,
    Clap = 39,
    ClosedHat = 42,
    LowTom = 43,
    OpenHat = 46,
    MidTom = 47,
    Crash = 49,
    HighTom = 50,
    Ride = 51,
    Tambourine = 54,
    Shaker = 70,
    Triangle = 81,
};

struct Player {
    explicit Player(std::string name, JsonView entry);

    /// Reads a voice written for this player. Drums come back as the kit's keys.
    Phrase read(Signature signature, std::string_view music) const;

    std::string name;
    bool isKit;
    int program;      ///< The General MIDI instrument or kit, counted from 0.
    bool playsFigure; ///< Its notes stand for the notes of the section's chords.
    int octave;
    double level;  ///< Its loudness in the mix, in decibels.
    double pan;    ///< From -1 to 1.
    double reverb; ///< From 0 to 1.
    double gate;   ///< The part of each note's length that is held.
    int delay;     ///< Ticks; makes an echo of a voice that it doubles.
    std::vector<Note> notes;
};

struct Arrangement {
    double tempo = 0; ///< Beats a minute.
    int barLength = 0;
    int length = 0;
    std::vector<Player> band;

    double secondsAt(int tick) const { return tick * 60 / (tempo * Beat); }
    int ticksIn(double seconds) const { return static_cast<int>(seconds * tempo * Beat / 60); }
    const Player& player(std::string_view name) const;
};

/// Lays out the sections of `score` in the order of the entry's "form", for the players of its "band".
Arrangement arrange(const std::string& score, JsonView entry);

} // namespace qen::bake
