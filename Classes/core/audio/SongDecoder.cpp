/*
 * Opens an Ogg Vorbis file through libvorbisfile and turns it into interleaved 16-bit values, one
 * read() at a time. describe() and read() use the handle unchecked, so a caller tests the
 * decoder's bool first.
 */
#include "core/audio/SongDecoder.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace qen {

SongDecoder::SongDecoder(const std::string& path)
{
    // A plain pointer holds it until ov_fopen() succeeds; Close would call ov_clear() even on a
    // file that never opened.
    auto file = std::make_unique<OggVorbis_File>();
    if (!Files::exists(path))
        Log::warning("open ogg failed! {}", path);
    else if (ov_fopen(path.c_str(), file.get()) != 0)
        Log::warning("ogg load falied! {}", path);
    else
        m_file.reset(file.release());
}

void SongDecoder::Close::operator()(OggVorbis_File* file) const
{
    ov_clear(file); // Closes the stdio file too.
    std::default_delete<OggVorbis_File>()(file);
}

std::string SongDecoder::describe() const
{
    const vorbis_info& info = *ov_info(m_file.get(), -1);
    return fmt::format("pcm length : {}, channels : {}, rate : {}", ov_pcm_total(m_file.get(), -1), info.channels,
                       info.rate);
}

int SongDecoder::read(std::span<std::int16_t> values)
{
    constexpr int BigEndian = std::endian::native == std::endian::big;
    constexpr int ValueSize = sizeof(std::int16_t);
    constexpr int Signed = 1;

    const long bytes = ov_read(m_file.get(), reinterpret_cast<char*>(values.data()),
                               static_cast<int>(values.size_bytes()), BigEndian, ValueSize, Signed, nullptr);
    // Only a hole is told apart, because reading can go on behind it.
    if (bytes == OV_HOLE)
        return Gap;
    // 1,024 bytes make 512 values; the end of the song and other errors both give 0.
    return bytes > 0 ? static_cast<int>(bytes) / ValueSize : 0;
}

} // namespace qen
