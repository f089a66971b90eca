// Knows every picture by name and keeps those being drawn in textures: small ones packed together so that they batch,
// all within a memory budget, and no backdrop at more pixels than the frame shows of it. What was dropped, or lost
// with the GL context, is decoded again when next drawn: a large picture on another thread, while a thumbnail of it
// stands in for a frame or two.
#pragma once

#include "engine/io/Singleton.h"
#include "engine/render/Picture.h"

#include <future>
#include <optional>
#include <vector>

namespace qen {

class TextureCache : public Singleton<TextureCache> {
public:
    TextureCache();
    ~TextureCache();

    /// A name that does not exist is logged and gives an empty picture, as an empty name does silently.
    /// The reference stays valid for good.
    const Picture& picture(std::string_view name);
    /// As above, for a picture that needs a texture of its own.
    const Picture& picture(std::string_view name, Sampling sampling);
    bool has(std::string_view name);
    const Picture& add(const std::string& name, Picture picture);
    /// Plain white, to be tinted.
    const Picture& blank() const { return m_blank; }

    /// Loads the picture if need be and sets its `uv`. Null when there is nothing to draw.
    const Texture* textureOf(const Picture& picture);
    /// Loads every picture whose name starts like this, so that none has to be decoded in the frame that first shows
    /// it.
    void preload(std::string_view prefix);
    /// Starts decoding, on another thread, a large picture that a screen about to open will show, so that the frame
    /// that first draws it only has to upload it. Unknown and empty names are ignored.
    void decodeAhead(std::string_view name);
    /// The same for a picture about to be drawn for the first time, when it is too large to be packed: the large
    /// pictures of a screen that opens are then decoded side by side instead of one after the other in its first frame.
    void decodeAheadIfLarge(const Picture& picture);

    /// Above `bytes`, the textures longest unused, large pictures first, are dropped until the share `headroom` of it
    /// is free again.
    void setBudget(std::size_t bytes, float headroom);
    /// The frame's. Large named backdrops with more pixels than that are averaged down to it before they are uploaded;
    /// when it changes, every texture is made again as it is drawn. Until it is known, pictures keep their pixels.
    void setPixelsPerPoint(float pixelsPerPoint);
    std::size_t bytesInUse() const;
    /// Drops the large pictures that the last frame did not draw.
    void dropUnused();
    /// Waits for the pictures that are being decoded again, so that no thumbnail is drawn.
    void finishReloading();
    void endFrame();
    void onContextLost();

private:
    struct Page;

    Picture* find(std::string_view name);
    void loadIndex();
    /// Decodes the picture and fits it to the frame, also on another thread.
    std::function<Image()> decoding(const Picture& picture) const;
    void load(const Picture& picture, const Image& image);
    /// Draws the thumbnail until the picture is decoded again, by `underWay` when that has begun.
    void startReloading(const Picture& picture, const Image& thumbnail, std::future<Image> underWay = {});
    void takeOneReloaded();
    /// Sends the next rows of the picture under way to GL, and swaps it in for its thumbnail after the last.
    void uploadStripe();
    /// The decoding started ahead for the picture; not valid when none was asked for.
    std::future<Image> takeDecodingAhead(const Picture& picture);
    void startDecodingAhead(const Picture& picture);
    std::shared_ptr<Texture> uploadAlone(const Picture& picture, const Image& image);
    std::shared_ptr<Texture> pack(const Picture& picture, const Image& image);

    std::map<std::string, Picture, std::less<>> m_pictures;
    bool m_indexLoaded = false;
    Picture m_blank;
    Picture m_nothing;

    std::vector<std::shared_ptr<Texture>> m_textures;
    std::unique_ptr<Page> m_page;
    /// Of the large named pictures that have been loaded before.
    std::map<const Picture*, Image> m_thumbnails;
    std::map<const Picture*, std::future<Image>> m_reloading;
    /// A reloaded picture on its way to GL, some rows a frame, while its thumbnail stands in.
    struct Upload {
        const Picture* picture = nullptr;
        Image image;
        std::shared_ptr<Texture> texture;
        int rowsDone = 0;
    };
    std::optional<Upload> m_upload;
    /// Oldest first.
    std::vector<std::pair<const Picture*, std::future<Image>>> m_decodedAhead;
    std::size_t m_budget = SIZE_MAX;
    float m_headroom = 0;
    float m_pixelsPerPoint = 0;
    std::uint64_t m_frame = 1;
};

} // namespace qen
