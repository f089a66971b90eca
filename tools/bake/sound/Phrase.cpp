/*
 * Turns a voice of ABC text into timed notes by running the abc2midi program and decoding the MIDI
 * bytes it writes. readAbc puts a tune header before the music, runAbc2Midi hands it over in
 * nameless files that also catch the child's messages and result, and MidiReader walks that result
 * once from front to back. A complaint among the messages throws before a byte of MIDI is decoded.
 */
#include "tools/bake/sound/Phrase.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

namespace qen::bake {
namespace {

/// A file without a name, gone when it is closed.
class ScratchFile {
public:
    explicit ScratchFile(std::string_view content = {}) : m_file(std::tmpfile(), std::fclose)
    {
        if (!m_file)
            throw std::runtime_error("cannot make a temporary file");
        fmt::print(m_file.get(), "{}", content);
        // Rewinding also flushes the buffered text and puts the offset that the child shares at 0;
        // otherwise the child would start reading at the end.
        std::rewind(m_file.get());
    }

    int descriptor() const { return fileno(m_file.get()); }

    std::string content() const
    {
        // The child writes past this stream's buffer, so size and bytes come from the descriptor;
        // pread reads from 0 wherever the offset stands.
        std::string bytes(lseek(descriptor(), 0, SEEK_END), '\0');
        if (pread(descriptor(), bytes.data(), bytes.size(), 0) != std::ssize(bytes))
            throw std::runtime_error("cannot read a temporary file");
        return bytes;
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file;
};

std::string runAbc2Midi(std::string_view tune)
{
    const ScratchFile input(tune);
    const ScratchFile messages;
    const ScratchFile midi;
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, input.descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, messages.descriptor(), STDOUT_FILENO);

    // The child inherits this descriptor under the same number, so the path leads it to the
    // nameless file.
    const std::string output = fmt::format("/dev/fd/{}", midi.descriptor());
    const char* const arguments[] = {"abc2midi", "-", "-o", output.c_str(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0)
        throw std::runtime_error("abc2midi cannot be started");
    int status = 0;
    waitpid(child, &status, 0);

    const std::string said = messages.content();
    // npos is the largest value, so the minimum is the earlier find, and npos only when both words
    // are missing. A warning throws even if the exit status is 0.
    const std::size_t complaint = std::min(said.find("Error"), said.find("Warning"));
    if (complaint != std::string::npos)
        throw std::runtime_error(said.substr(complaint, said.find('\n', complaint) - complaint));
    if (status != 0)
        throw std::runtime_error("abc2midi failed");
    return midi.content();
}

/// Reads what abc2midi writes for a single voice: one track, each event with its own status byte.
class MidiReader {
public:
    explicit MidiReader(std::string bytes) : m_bytes(std::move(bytes)) {}

    Phrase read()
    {
        while (m_position < m_bytes.size()) {
            m_time += readNumber();
            readEvent();
        }
        std::ranges::sort(m_phrase.notes, {}, [](const Note& note) { return std::pair(note.start, note.key); });
        // The track ends a few ticks after the music.
        m_phrase.length = m_time - m_time % (Beat / 4);
        return m_phrase;
    }

private:
    enum Status { NoteOff = 0x80, NoteOn = 0x90, Meta = 0xFF };
    // A MIDI file's header chunk takes 14 bytes and the track's chunk header 8, so the first delta
    // time stands at byte 22.
    static constexpr std::size_t FirstEvent = 22;

    int readByte() { return static_cast<unsigned char>(m_bytes.at(m_position++)); }

    // Seven bits a byte, highest first, with the top bit set on all but the last: 0x81 0x48 gives
    // 1 * 128 + 72 = 200.
    int readNumber()
    {
        int number = 0;
        for (int byte = 0x80; (byte & 0x80) != 0;) {
            byte = readByte();
            number = number << 7 | (byte & 0x7F);
        }
        return number;
    }

    // Meta events carry their own length and are skipped, though read() has already counted their
    // delta time. Note times are rounded down to even ticks, so 481 becomes 480.
    void readEvent()
    {
        const int status = readByte();
        const int key = readByte();
        if (status == Meta) {
            const int length = readNumber();
            m_position += length;
            return;
        }
        const int velocity = readByte();
        // abc2midi starts every note a tick late.
        const int time = m_time - m_time % 2;
        if (status == NoteOn) {
            m_sounding[key] = {.start = time, .key = key, .velocity = velocity};
        } else if (status == NoteOff) {
            // A note enters the phrase when it ends, completed from its remembered start and
            // velocity; hence the sorting in read().
            Note& note = m_phrase.notes.emplace_back(m_sounding[key]);
            note.length = time - note.start;
        } else {
            throw std::runtime_error("a voice holds notes only; instruments belong in the manifest");
        }
    }

    std::string m_bytes;
    std::size_t m_position = FirstEvent;
    int m_time = 0;
    std::map<int, Note> m_sounding;
    Phrase m_phrase;
};

} // namespace

Phrase readAbc(const Signature& signature, std::string_view music)
{
    // A chord's notes start together, beats are stressed lightly, and an accidental holds for its own octave only.
    constexpr std::string_view Style = "%%MIDI chordattack 0\n%%MIDI beat 106 100 90 1\n%%propagate-accidentals octave";

    // K: closes an ABC header, so it comes last of the fields, and the style directives stand
    // ahead of the music they govern.
    const std::string tune = fmt::format("X:1\nT:\nM:{}\nL:{}\nK:{}\n{}\n{}\n", signature.meter, signature.unit,
                                         signature.key, Style, music);
    return MidiReader(runAbc2Midi(tune)).read();
}

} // namespace qen::bake
