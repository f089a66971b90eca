/*
 * Turns a score text and a JSON entry into a piece with a list of timed notes for each player.
 * parseScore() sorts the lines into sections and voices without reading any notes. readSections()
 * then works out each section once, and arrange() copies them end to end in the order of the form,
 * transposed where a step says so. The band has to be filled before the sections are read, because
 * each voice is read by its player. Errors gain the names of voice and section on their way up.
 */
#include "tools/bake/sound/Arrangement.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace qen::bake {
namespace {

constexpr int Octave = 12;
constexpr int LettersPerOctave = 7;
constexpr std::string_view ChordVoice = "chords";

// One line of music and the players who perform it together; the first of them decides how it is
// read.
struct Voice {
    std::vector<std::string> players;
    std::string music;
};

struct Score {
    Signature signature;
    double tempo = 0;
    std::map<std::string, std::vector<Voice>> sections;
};

/// A section worked out once, however often the form calls for it.
struct Section {
    std::map<std::string, std::vector<Note>> notesOfPlayer;
    int length = 0;
};

std::vector<std::string> wordsOf(const std::string& text)
{
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

// A line belongs to whatever is open. Once a section has a voice, every line but P: and V: is
// added to that voice's music, even one that looks like a header field. M:, L:, K: and Q:
// therefore set the score's own values only where no voice is open.
Score parseScore(const std::string& text)
{
    Score score;
    std::vector<Voice>* section = nullptr;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Cuts off a comment; without a '%' the position is the line's end and nothing is erased.
        line.erase(std::min(line.find('%'), line.size()));
        if (line.empty())
            continue;
        // A line of one character is fine here, since a std::string can be read at its end, where
        // it holds a null character.
        const char field = line[1] == ':' ? line[0] : '\0';
        const std::string value = line.substr(field == '\0' ? 0 : 2);
        if (field == 'P')
            section = &score.sections[wordsOf(value).at(0)];
        else if (section && field == 'V')
            section->push_back({wordsOf(value)});
        else if (section && !section->empty())
            section->back().music += line + '\n';
        else if (field == 'M')
            score.signature.meter = value;
        else if (field == 'L')
            score.signature.unit = value;
        else if (field == 'K')
            score.signature.key = value;
        else if (field == 'Q')
            score.tempo = std::stod(value.substr(value.find('=') + 1));
    }
    // Catches a missing Q: as well, because the tempo starts at 0. From "1/4=120" the number after
    // '=' is read; without a '=' the whole value is.
    if (score.tempo <= 0)
        throw std::runtime_error("the score needs a tempo, such as Q:1/4=120");
    return score;
}

/// Counts letters upwards from middle C: C is 0, D is 1, c is 7.
int letterOf(int key)
{
    constexpr int MiddleC = 60;
    // Indexed by semitone within the octave. A sharp counts as the letter below it, so F and F
    // sharp are both 3.
    constexpr std::array Letters{0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};

    if (key < MiddleC)
        throw std::runtime_error("drums and figures are written from C upwards");
    // Key 74 is 14 semitones above middle C: one octave, 7 letters, and 1 more for D, so 8.
    return (key - MiddleC) / Octave * LettersPerOctave + Letters[key % Octave];
}

void turnIntoDrum(Note& note)
{
    constexpr std::array DrumOfLetter{Kick,   Snare,  Clap,    ClosedHat, OpenHat,    Crash,  Ride,
                                      LowTom, MidTom, HighTom, Rim,       Tambourine, Shaker, Triangle};

    // The table spans two octaves of letters, C to b; at() throws for anything higher.
    note.key = DrumOfLetter.at(letterOf(note.key));
    // Struck as hard as the rest of the kit, it would drown the tune.
    if (note.key == Crash)
        note.velocity = note.velocity * 4 / 5;
}

/// Turns each letter into a note of the chord that sounds at the time: C into the lowest, D into the next, and so on.
std::vector<Note> followChords(const std::vector<Note>& figure, const std::vector<Note>& chords)
{
    std::vector<Note> notes;
    for (Note note : figure) {
        std::vector<int> keys;
        // Looks for the chord notes that sound when the figure's note starts. One that ends at
        // that very moment no longer counts, so a chord change on the beat takes the new chord.
        for (const Note& chordNote : chords) {
            if (chordNote.start <= note.start && note.start < chordNote.end())
                keys.push_back(chordNote.key);
        }
        // Where no chord sounds, the figure rests.
        if (keys.empty())
            continue;
        std::ranges::sort(keys);
        const auto [octave, place] = std::div(letterOf(note.key), LettersPerOctave);
        // Letters beyond the chord's size start again from its lowest note, an octave up. Over the
        // keys 60, 64 and 67, the letter G is 4: one wrap and index 1, which gives 64 + 12 = 76.
        const auto [wraps, index] = std::div(place, static_cast<int>(keys.size()));
        note.key = keys[index] + (octave + wraps) * Octave;
        notes.push_back(note);
    }
    return notes;
}

void append(std::vector<Note>& notes, const std::vector<Note>& more, int at, int semitones = 0)
{
    for (Note note : more) {
        note.start += at;
        note.key += semitones;
        notes.push_back(note);
    }
}

// Works in two rounds, as the section's length is known only once every voice has been read. The
// longest voice sets it, and shorter ones are repeated to fill it.
Section readSection(const std::vector<Voice>& voices, const Signature& signature, const Arrangement& piece)
{
    Section section;
    std::vector<Phrase> phrases;
    for (const Voice& voice : voices) {
        const Player& player = piece.player(voice.players.at(0));
        phrases.push_back(player.read(signature, voice.music));
        if (phrases.back().length == 0 || phrases.back().length % piece.barLength != 0)
            throw std::runtime_error(fmt::format("V:{} is not a whole number of bars", player.name));
        section.length = std::max(section.length, phrases.back().length);
    }
    for (std::size_t i = 0; i < voices.size(); ++i) {
        // In a section of 8 bars, a voice of 4 plays twice, while one of 3 would break off in the
        // middle and is refused.
        if (section.length % phrases[i].length != 0)
            throw std::runtime_error(fmt::format("V:{} does not repeat evenly", voices[i].players.front()));
        for (const std::string& name : voices[i].players) {
            for (int at = 0; at < section.length; at += phrases[i].length)
                append(section.notesOfPlayer[name], phrases[i].notes, at);
        }
    }
    // This lookup adds an empty entry when no voice is played by "chords", and the loop below
    // looks up every entry in the band. The band therefore needs a player of that name.
    const std::vector<Note>& chords = section.notesOfPlayer[std::string(ChordVoice)];
    for (auto& [name, notes] : section.notesOfPlayer) {
        if (piece.player(name).playsFigure)
            notes = followChords(notes, chords);
    }
    return section;
}

std::map<std::string, Section> readSections(const Score& score, const Arrangement& piece)
{
    std::map<std::string, Section> sections;
    for (const auto& [name, voices] : score.sections) {
        try {
            sections[name] = readSection(voices, score.signature, piece);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("P:{}: {}", name, error.what()));
        }
    }
    return sections;
}

/// Moves the second eighth of every beat to the last third of it.
void swing(Note& note)
{
    // Half a beat plus a sixth is two thirds. A pair of even eighths, 0 to 1/2 and 1/2 to 1,
    // becomes 0 to 2/3 and 2/3 to 1. Other ticks stay where they are.
    const auto swung = [](int tick) { return tick % Beat == Beat / 2 ? tick + Beat / 6 : tick; };
    // Has to be worked out before the start moves, because the length still belongs to the old
    // start.
    const int end = swung(note.end());
    note.start = swung(note.start);
    note.length = end - note.start;
}

} // namespace

// A "kit" member makes the player a drum kit and supplies the program number in place of
// "program". The delay is given in beats and kept in whole ticks.
Player::Player(std::string name, JsonView entry)
    : name(std::move(name)), isKit(entry.has("kit")), program(entry[isKit ? "kit" : "program"].asInt()),
      playsFigure(entry["figure"].asBool()), octave(entry["octave"].asInt()), level(entry["level"].asDouble()),
      pan(entry["pan"].asDouble()), reverb(entry["reverb"].asDouble(0.35)), gate(entry["gate"].asDouble(0.95)),
      delay(static_cast<int>(entry["delay"].asDouble() * Beat))
{
}

Phrase Player::read(Signature signature, std::string_view music) const
{
    // For kits and figures the letters are positions, not pitches, so a key signature must not
    // alter them. In F major a B would arrive as B flat, which letterOf() counts as A.
    if (isKit || playsFigure)
        signature.key = std::string("C"); // Assigning the literal itself trips a false warning of GCC 12.
    try {
        Phrase phrase = readAbc(signature, music);
        if (isKit)
            std::ranges::for_each(phrase.notes, turnIntoDrum);
        return phrase;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("V:{}: {}", name, error.what()));
    }
}

// The reference points into the band and holds only as long as no player is added.
const Player& Arrangement::player(std::string_view name) const
{
    const auto found = std::ranges::find(band, name, &Player::name);
    if (found == band.end())
        throw std::runtime_error(fmt::format("the band has no \"{}\"", name));
    return *found;
}

Arrangement arrange(const std::string& scoreText, JsonView entry)
{
    const Score score = parseScore(scoreText);
    // Reading a whole-bar rest in the score's own signature gives the length of a bar in ticks.
    Arrangement piece{.tempo = score.tempo, .barLength = readAbc(score.signature, "Z|").length};
    for (const std::string& name : entry["band"].keys())
        piece.band.emplace_back(name, entry["band"][name]);

    std::map<std::string, Section> sections = readSections(score, piece);
    for (const std::string& step : wordsOf(entry["form"].asString())) {
        // "A+2" is section A raised by 2 semitones, and a plain "A" has a shift of 0. The name
        // ends at the first sign, so a section called by the form cannot have '+' or '-' in its
        // name.
        const std::size_t sign = std::min(step.find_first_of("+-"), step.size());
        const int semitones = sign < step.size() ? std::stoi(step.substr(sign)) : 0;
        const auto section = sections.find(step.substr(0, sign));
        if (section == sections.end())
            throw std::runtime_error(fmt::format("the score has no section for \"{}\"", step));
        // A player without a part in this section gets an empty list and rests. Kits are not
        // transposed, since a shifted key would be a different drum.
        for (Player& player : piece.band)
            append(player.notes, section->second.notesOfPlayer[player.name], piece.length,
                   player.isKit ? 0 : semitones);
        piece.length += section->second.length;
    }
    for (Player& player : piece.band) {
        // Several voices of a section can share a player, and their notes were added one voice
        // after the other, so they may be out of order.
        std::ranges::stable_sort(player.notes, {}, &Note::start);
        if (entry["swing"].asBool())
            std::ranges::for_each(player.notes, swing);
    }
    return piece;
}

} // namespace qen::bake
