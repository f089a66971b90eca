// Notes, and how ABC text becomes notes: through abc2midi.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qen::bake {

/// Musical time is counted in ticks; this many make a quarter note.
constexpr int Beat = 480;

struct Note {
    int start = 0;
    int length = 0;
    int key = 0; ///< As in MIDI: 60 is middle C.
    int velocity = 0;

    int end() const { return start + length; }
};

struct Phrase {
    std::vector<Note> notes; ///< By start, then from low to high.
    int length = 0;          ///< With the rests at its end.
};

/// What an ABC tune says before its first note.
struct Signature {
    std::string meter = "none";
    std::string unit = "1/8";
    std::string key = "C";
};

/// Reads one voice of ABC. Throws what abc2midi finds fault with, such as a bar of the wrong length.
Phrase readAbc(const Signature& signature, std::string_view music);

} // namespace qen::bake
