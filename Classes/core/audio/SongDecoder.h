// An open Ogg Vorbis file that gives 16-bit PCM piece by piece.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace qen {

class SongDecoder {
public:
    /// What read() answers for a damaged stretch of the file; the next read goes on behind it.
    static constexpr int Gap = -1;

    /// Logs why when the file is absent or is no song; such a decoder is false.
    explicit SongDecoder(const std::string& path);
    SongDecoder() = default;

    explicit operator bool() const { return m_file != nullptr; }
    std::string describe() const;

    /// Fills the start of `values`, channels interleaved, and answers how many: 0 when nothing more can be read.
    int read(std::span<std::int16_t> values);

private:
    struct Close {
        void operator()(OggVorbis_File* file) const;
    };

    std::unique_ptr<OggVorbis_File, Close> m_file;
};

} // namespace qen
