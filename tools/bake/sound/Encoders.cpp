/*
 * Turns interleaved stereo samples into complete Ogg Vorbis or MP3 files held in strings. The Ogg
 * path feeds chunks through a writer that turns samples into blocks, packets and then pages, while
 * the MP3 path encodes everything in one call into a buffer sized beforehand. Each call sets up an
 * encoder of its own.
 */
#include "tools/bake/sound/Encoders.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>

namespace qen::bake {
namespace {

// Call write any number of times, then finish once. The libvorbis states point to one another,
// m_analysis to m_info and m_block to m_analysis, so the object cannot be copied and is torn down
// in reverse order.
class OggWriter {
public:
    OggWriter()
    {
        constexpr float Quality = 0.4F;
        constexpr int SerialNumber = 1;

        vorbis_info_init(&m_info);
        vorbis_encode_init_vbr(&m_info, Channels, SampleRate, Quality);
        vorbis_analysis_init(&m_analysis, &m_info);
        vorbis_block_init(&m_analysis, &m_block);
        // A fixed serial number, since a random one would make the bytes differ from run to run.
        ogg_stream_init(&m_stream, SerialNumber);
        writeHeaders();
    }
    OggWriter(const OggWriter&) = delete;
    ~OggWriter()
    {
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_analysis);
        vorbis_info_clear(&m_info);
    }

    void write(std::span<const float> values)
    {
        // `values` must hold at least one whole frame, because a count of 0 tells libvorbis that
        // the sound is over.
        const auto frames = static_cast<int>(values.size() / Channels);
        float** channels = vorbis_analysis_buffer(&m_analysis, frames);
        for (std::size_t i = 0; i < values.size(); ++i)
            channels[i % Channels][i / Channels] = values[i];
        encode(frames);
    }

    std::string finish()
    {
        // Marks the end of the stream, which drains the last blocks and lets the last page out
        // even if it is not full.
        encode(0);
        return std::move(m_bytes);
    }

private:
    void writeHeaders()
    {
        vorbis_comment noComment{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_analysis, &noComment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&m_stream, &header);
        // Flushes rather than waiting for a full page, because Vorbis audio has to begin on a
        // fresh page after the headers.
        takePages(ogg_stream_flush);
    }

    void encode(int frames)
    {
        vorbis_analysis_wrote(&m_analysis, frames);
        while (vorbis_analysis_blockout(&m_analysis, &m_block) == 1) {
            ogg_packet packet;
            // Getting the packet straight from the block works only without bitrate management,
            // which the VBR setup leaves off.
            vorbis_analysis(&m_block, &packet);
            ogg_stream_packetin(&m_stream, &packet);
            takePages(ogg_stream_pageout);
        }
    }

    void takePages(int (*nextPage)(ogg_stream_state*, ogg_page*))
    {
        // A page points into the stream's own memory, so its bytes are copied before the next one
        // is asked for.
        for (ogg_page page; nextPage(&m_stream, &page) != 0;) {
            m_bytes.append(page.header, page.header + page.header_len);
            m_bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info m_info;
    vorbis_dsp_state m_analysis;
    vorbis_block m_block;
    ogg_stream_state m_stream;
    std::string m_bytes;
};

auto makeMp3Encoder()
{
    constexpr int Quality = 4;

    // Setting up an encoder fills tables that all encoders share.
    static std::mutex setUp;
    const std::scoped_lock lock(setUp);
    std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), SampleRate);
    lame_set_out_samplerate(lame.get(), SampleRate);
    lame_set_VBR(lame.get(), vbr_default);
    lame_set_VBR_q(lame.get(), Quality);
    lame_init_params(lame.get());
    return lame;
}

} // namespace

std::string encodeOgg(const Audio& audio)
{
    constexpr std::size_t Chunk = 4096;

    OggWriter writer;
    for (std::size_t at = 0; at < audio.size(); at += Chunk)
        writer.write({&audio[at], std::min(Chunk, audio.size() - at)});
    return writer.finish();
}

std::string encodeMp3(const Audio& audio)
{
    constexpr int SpareBytes = 16384;

    const auto lame = makeMp3Encoder();
    const auto frames = static_cast<int>(audio.size() / Channels);
    // LAME's worst case is 1.25 bytes a frame plus 7200; the spare bytes cover that and the flush.
    // One second gets 55125 + 16384 = 71509 bytes.
    const int room = frames * 5 / 4 + SpareBytes;
    std::vector<unsigned char> bytes(room);
    int size = lame_encode_buffer_interleaved_ieee_float(lame.get(), audio.data(), frames, bytes.data(), room);
    if (size < 0)
        throw std::runtime_error("the MP3 encoder failed");
    // Has to come before the tag is filled in, as the tag records the final length and padding.
    size += lame_encode_flush(lame.get(), &bytes[size], room - size);
    // Fills in the first frame, which tells a player how much padding to skip: effects start promptly, loops close.
    lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + size};
}

} // namespace qen::bake
