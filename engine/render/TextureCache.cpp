/*
 * Finds pictures by name, gives each a texture when it is first drawn and drops textures when they
 * exceed the budget. m_textures owns the finished textures while pictures and the current page
 * hold weak pointers, so erasing one there unloads it and textureOf() sees the pointer expired.
 * Small pictures share pages. Large ones leave a thumbnail, which stands in while a background
 * task decodes the pixels again and endFrame() uploads them in stripes. Pending work and
 * thumbnails are keyed by the picture's address, so a picture has to stay where it is while they
 * exist.
 */
#include "engine/render/TextureCache.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/render/Texture.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace qen {
namespace {

constexpr auto IndexFile = "pictures.json";
constexpr int PageSide = 2048;
constexpr int LongestPackedSide = 1024;
constexpr int MostPackedPixels = 512 * 320;
/// What goes to GL in one frame when a picture comes back: a large one whole would hold up the frame that a screen
/// opens in, as it goes through the software rasteriser's copy.
constexpr int StripePixels = 256 * 1024;
/// Pictures decoded ahead and not drawn yet: a screen's rows in view, at about a megabyte each.
constexpr std::size_t MostDecodedAhead = 12;

bool isReady(const std::future<Image>& image)
{
    return image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour on the page.
Image withMargin(const Image& image)
{
    Image padded(image.width + 2, image.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        // The first two rows of the padded image both take row 0, and the last two both take the
        // last row.
        const Pixel* row =
            &image.pixels[static_cast<std::size_t>(std::clamp(y - 1, 0, image.height - 1)) * image.width];
        std::copy_n(row, image.width, &padded.at(1, y));
        padded.at(0, y) = row[0];
        padded.at(padded.width - 1, y) = row[image.width - 1];
    }
    return padded;
}

Image thumbnailOf(const Image& image)
{
    constexpr int Step = 6;
    Image small(std::max(image.width / Step, 1), std::max(image.height / Step, 1));
    // Takes the pixel in the middle of each cell instead of averaging. A width of 60 becomes 10,
    // and x = 0 reads column 60 / 20 = 3, x = 9 column 19 * 60 / 20 = 57.
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
            small.at(x, y) = image.at((2 * x + 1) * image.width / (2 * small.width),
                                      (2 * y + 1) * image.height / (2 * small.height));
    return small;
}

bool isPackable(const Image& image)
{
    return std::max(image.width, image.height) <= LongestPackedSide && image.width * image.height <= MostPackedPixels;
}

/// A backdrop at no more pixels than it covers in a frame of that density. It is baked for the sharpest screens, and
/// on a smaller one would hold more than twice the memory that it can show. Figures, icons and portraits keep their
/// pixels: they are also drawn larger than their size.
Image fittedToFrame(Image image, Size size, bool opaque, float pixelsPerPoint)
{
    const int width = static_cast<int>(std::ceil(size.width * pixelsPerPoint));
    const int height = static_cast<int>(std::ceil(size.height * pixelsPerPoint));
    // Shrinks only when both sides get smaller: an opaque image of 1600 by 1200 for a size of 400
    // by 300 points becomes 800 by 600 at 2 pixels per point and stays as it is at 4.
    if (!opaque || isPackable(image) || width >= image.width || height >= image.height || width <= 0 || height <= 0)
        return image;
    return image.shrunk(width, height);
}

Picture describedBy(const std::string& name, JsonView entry)
{
    Picture picture{name, {entry["size"][0].asFloat(), entry["size"][1].asFloat()}};
    if (const JsonView slice = entry["slice"]; slice.isArray())
        picture.slice = {slice[0].asFloat(), slice[1].asFloat(), slice[2].asFloat(), slice[3].asFloat()};
    for (const std::string& character : entry["glyphs"].keys()) {
        const JsonView glyph = entry["glyphs"][character];
        // The index gives a glyph's x and width; its frame takes the full height of the atlas.
        picture.glyphs[character[0]] = {glyph[0].asFloat(), 0, glyph[1].asFloat(), picture.size.height};
    }
    picture.glyphOverlap = entry["overlap"].asFloat();
    picture.opaque = name.ends_with(".jpg");
    // The name is captured by copy, since the decoder outlives this call and may run on another
    // thread.
    picture.decode = [name] { return Image::load(Files::resourcePath(name)); };
    return picture;
}

} // namespace

/// A texture that small pictures share.
struct TextureCache::Page {
    explicit Page(const std::shared_ptr<Texture>& texture) : texture(texture)
    {
        // The packer keeps pointers into `skyline`, so a Page must not move once it is built. With
        // as many nodes as the page is wide, stb_rect_pack need not round widths up.
        stbrp_init_target(&packer, PageSide, PageSide, skyline.data(), PageSide);
    }

    bool reserve(stbrp_rect& place) { return stbrp_pack_rects(&packer, &place, 1) != 0; }

    std::weak_ptr<Texture> texture;
    stbrp_context packer{};
    std::array<stbrp_node, PageSide> skyline{};
};

// White times a vertex colour is that colour, which is how Renderer::fill() paints plain areas.
TextureCache::TextureCache() : m_blank(Picture::of(Image(2, 2, {255, 255, 255, 255}))) {}

TextureCache::~TextureCache() = default;

const Picture& TextureCache::picture(std::string_view name)
{
    if (name.empty())
        return m_nothing;
    if (const Picture* known = find(name))
        return *known;
    Log::missing("picture", name);
    return m_nothing;
}

const Picture& TextureCache::picture(std::string_view name, Sampling sampling)
{
    if (Picture* known = find(name); known && known->sampling != sampling) {
        // Filters and wrapping are set when a texture is made, so another sampling needs another
        // texture. Images decoded ahead go too, as decoding() chose their size by the old
        // sampling.
        known->sampling = sampling;
        known->texture.reset();
        if (m_upload && m_upload->picture == known)
            m_upload.reset();
        std::erase_if(m_decodedAhead, [known](const auto& entry) { return entry.first == known; });
    }
    return picture(name);
}

bool TextureCache::has(std::string_view name)
{
    return find(name) != nullptr;
}

const Picture& TextureCache::add(const std::string& name, Picture picture)
{
    picture.name = name;
    return m_pictures[name] = std::move(picture);
}

Picture* TextureCache::find(std::string_view name)
{
    if (!m_indexLoaded)
        loadIndex();
    const auto found = m_pictures.find(name);
    return found == m_pictures.end() ? nullptr : &found->second;
}

void TextureCache::loadIndex()
{
    // Set whether or not the index can be read, so that a failure is not repeated at each lookup.
    m_indexLoaded = true;
    const Json::Value index = loadJsonResource(IndexFile, "picture index");
    // try_emplace leaves a picture alone that add() stored under the same name before.
    for (const std::string& name : JsonView(index).keys())
        m_pictures.try_emplace(name, describedBy(name, index[name]));
}

// Loads the picture if it has no texture at the moment. A first drawing waits for the pixels,
// since there is nothing to show instead; one with a thumbnail waits only if its pixels are
// already decoded. The answer is null for an empty picture or a failed load, and the Renderer then
// skips the drawing.
const Texture* TextureCache::textureOf(const Picture& picture)
{
    if (picture.texture.expired() && !picture.empty()) {
        std::future<Image> ahead = takeDecodingAhead(picture);
        const auto thumbnail = m_thumbnails.find(&picture);
        // A picture shown before stands in for itself rather than hold up the frame.
        if (thumbnail == m_thumbnails.end())
            load(picture, ahead.valid() ? ahead.get() : decoding(picture)());
        else if (ahead.valid() && isReady(ahead))
            load(picture, ahead.get());
        else
            startReloading(picture, thumbnail->second, std::move(ahead));
    }
    const auto texture = picture.texture.lock();
    // Marks the texture as used, which keeps endFrame() from dropping it in this frame.
    if (texture)
        texture->lastUse = m_frame;
    return texture.get();
}

std::function<Image()> TextureCache::decoding(const Picture& picture) const
{
    // Glyphs and drawings made by the code choose their own pixels, and repeated pictures must keep sides that are
    // powers of two.
    if (picture.name.empty() || picture.sampling == Sampling::Repeated || m_pixelsPerPoint <= 0)
        return picture.decode;
    // Captures copies of all it needs, so the background task touches neither the Picture nor the
    // cache.
    return [decode = picture.decode, size = picture.size, opaque = picture.opaque, pixelsPerPoint = m_pixelsPerPoint] {
        return fittedToFrame(decode(), size, opaque, pixelsPerPoint);
    };
}

void TextureCache::load(const Picture& picture, const Image& image)
{
    if (image.empty()) {
        Log::missing("picture", picture.name);
        // Without a decoder the picture counts as empty, so the failure is not met again at each
        // drawing.
        picture.decode = nullptr;
    } else if (picture.sampling != Sampling::Packed) {
        picture.texture = uploadAlone(picture, image);
    } else if (isPackable(image)) {
        picture.texture = pack(picture, withMargin(image));
    } else {
        picture.texture = uploadAlone(picture, image);
        if (!picture.name.empty() && !m_thumbnails.contains(&picture))
            m_thumbnails[&picture] = thumbnailOf(image);
    }
}

void TextureCache::startReloading(const Picture& picture, const Image& thumbnail, std::future<Image> underWay)
{
    picture.texture = uploadAlone(picture, thumbnail);
    // The thumbnail's texture can itself be dropped before the pixels are back. The work under way
    // then goes on, and only the thumbnail is uploaded again.
    if (!m_reloading.contains(&picture) && !(m_upload && m_upload->picture == &picture))
        m_reloading[&picture] =
            underWay.valid() ? std::move(underWay) : std::async(std::launch::async, decoding(picture));
}

void TextureCache::finishReloading()
{
    while (m_upload || !m_reloading.empty()) {
        // Waits for one decoding, so takeOneReloaded() finds at least that one ready and each
        // round makes progress.
        if (!m_upload)
            m_reloading.begin()->second.wait();
        takeOneReloaded();
    }
}

/// One stripe a frame, since uploading takes a moment too.
void TextureCache::takeOneReloaded()
{
    if (!m_upload) {
        const auto ready = std::ranges::find_if(m_reloading, [](const auto& entry) { return isReady(entry.second); });
        if (ready == m_reloading.end())
            return;
        // The key points to the picture itself, so this reference outlives the entry that
        // extract() removes.
        const Picture& picture = *ready->first;
        Image image = m_reloading.extract(ready).mapped().get();
        if (image.empty() || picture.sampling == Sampling::Repeated) {
            // The thumbnail goes before load() either uploads the image whole, as mipmaps need all
            // of it, or notes the failure.
            std::erase(m_textures, picture.texture.lock());
            return load(picture, image);
        }
        // Allocated without pixels; the picture keeps drawing its thumbnail until the last stripe
        // is in.
        const auto texture = std::make_shared<Texture>(image.width, image.height, nullptr, picture.sampling);
        m_upload = Upload{.picture = &picture, .image = std::move(image), .texture = texture};
    }
    uploadStripe();
}

void TextureCache::uploadStripe()
{
    Upload& upload = *m_upload;
    // At a width of 1024 a stripe has 256 rows, so a height of 1000 takes four frames, the last
    // with 232 rows. An image wider than a stripe's pixels still gets one row a frame.
    const int rows = std::min(std::max(1, StripePixels / upload.image.width), upload.image.height - upload.rowsDone);
    upload.texture->writeRows(upload.image, upload.rowsDone, rows);
    if ((upload.rowsDone += rows) < upload.image.height)
        return;

    const Picture& picture = *upload.picture;
    std::erase(m_textures, picture.texture.lock());
    picture.uv = {0, 1, 1, -1};
    // endFrame() checks the budget right after this, and with a lastUse of 0 the new texture would
    // be among the first to go.
    upload.texture->lastUse = m_frame;
    picture.texture = m_textures.emplace_back(std::move(upload.texture));
    m_upload.reset();
}

void TextureCache::preload(std::string_view prefix)
{
    if (!m_indexLoaded)
        loadIndex();
    for (const auto& [name, picture] : m_pictures)
        if (name.starts_with(prefix))
            textureOf(picture);
}

void TextureCache::decodeAhead(std::string_view name)
{
    if (const Picture* picture = name.empty() ? nullptr : find(name))
        startDecodingAhead(*picture);
}

void TextureCache::decodeAheadIfLarge(const Picture& picture)
{
    // One that was shown before comes back behind its thumbnail anyway, a stripe a frame.
    const float density = std::max(m_pixelsPerPoint, 1.0F);
    // Judges by the size in points, before anything is decoded: 400 by 300 at a density of 2 makes
    // 480000 pixels, above the limit of 163840, while 100 by 100 makes 40000 and is left alone.
    const float pixels = picture.size.width * picture.size.height * density * density;
    if (!picture.name.empty() && picture.glyphs.empty() && pixels > MostPackedPixels && picture.texture.expired() &&
        !m_thumbnails.contains(&picture))
        startDecodingAhead(picture);
}

void TextureCache::startDecodingAhead(const Picture& picture)
{
    const auto isAsked = [&picture](const auto& entry) { return entry.first == &picture; };
    if (picture.empty() || !picture.texture.expired() || m_reloading.contains(&picture) ||
        std::ranges::any_of(m_decodedAhead, isAsked))
        return;
    if (m_decodedAhead.size() >= MostDecodedAhead) {
        // What the player passed by makes room; a decoding still running is not waited for.
        const auto stale =
            std::ranges::find_if(m_decodedAhead, [](const auto& entry) { return isReady(entry.second); });
        // With all of them still running the request is dropped, and the picture is decoded when
        // it is drawn.
        if (stale == m_decodedAhead.end())
            return;
        // Destroying the future of a running std::async task would block until it ends, so only a
        // finished one is erased.
        m_decodedAhead.erase(stale);
    }
    m_decodedAhead.emplace_back(&picture, std::async(std::launch::async, decoding(picture)));
}

std::future<Image> TextureCache::takeDecodingAhead(const Picture& picture)
{
    const auto asked =
        std::ranges::find_if(m_decodedAhead, [&picture](const auto& entry) { return entry.first == &picture; });
    // A future without a state is not valid(), which tells textureOf() that nothing is under way.
    if (asked == m_decodedAhead.end())
        return {};
    std::future<Image> decoding = std::move(asked->second);
    m_decodedAhead.erase(asked);
    return decoding;
}

std::shared_ptr<Texture> TextureCache::uploadAlone(const Picture& picture, const Image& image)
{
    // An image starts at its top row but a picture's shares start at the bottom, so v runs from 1
    // down to 0.
    picture.uv = {0, 1, 1, -1};
    const auto texture = std::make_shared<Texture>(image.width, image.height, image.pixels.data(), picture.sampling);
    texture->lastUse = m_frame;
    return m_textures.emplace_back(texture);
}

std::shared_ptr<Texture> TextureCache::pack(const Picture& picture, const Image& image)
{
    // Only the newest page is filled: what is first drawn together then lies together, and batches.
    stbrp_rect place{0, image.width, image.height};
    if (!m_page || m_page->texture.expired() || !m_page->reserve(place)) {
        m_page = std::make_unique<Page>(m_textures.emplace_back(std::make_shared<Texture>(PageSide, PageSide)));
        // isPackable() allows sides of 1024 at most, 1026 with the margin, which fit on an empty
        // page.
        m_page->reserve(place);
    }
    auto texture = m_page->texture.lock();
    texture->isPage = true;
    texture->write(place.x, place.y, image);

    const auto share = [](int pixels) { return static_cast<float>(pixels) / PageSide; };
    // Leaves the margin out: a picture of 100 by 50 placed at (0, 0) takes 102 by 52, and its uv
    // starts at column 1 and row 51 and spans 100 and -50, all divided by PageSide.
    picture.uv = {share(place.x + 1), share(place.y + place.h - 1), share(place.w - 2), -share(place.h - 2)};
    return texture;
}

void TextureCache::setBudget(std::size_t bytes, float headroom)
{
    m_budget = bytes;
    m_headroom = headroom;
}

void TextureCache::setPixelsPerPoint(float pixelsPerPoint)
{
    if (pixelsPerPoint == m_pixelsPerPoint)
        return;
    // Backdrops were fitted to the old density, so textures and pending images all go. Without
    // thumbnails, the next drawing of a picture waits for its full pixels. Clearing the futures
    // waits for tasks that still run.
    m_pixelsPerPoint = pixelsPerPoint;
    m_reloading.clear();
    m_upload.reset();
    m_decodedAhead.clear();
    m_thumbnails.clear();
    m_textures.clear();
    m_page.reset();
}

std::size_t TextureCache::bytesInUse() const
{
    std::size_t bytes = 0;
    for (const auto& texture : m_textures)
        bytes += texture->bytes();
    return bytes;
}

void TextureCache::dropUnused()
{
    // endFrame() raises m_frame, so between two frames this drops all textures but the pages and
    // those touched since.
    std::erase_if(m_textures, [this](const auto& texture) { return !texture->isPage && texture->lastUse < m_frame; });
    std::erase_if(m_decodedAhead, [](const auto& entry) { return isReady(entry.second); });
}

void TextureCache::endFrame()
{
    takeOneReloaded();
    if (bytesInUse() > m_budget) {
        // Pages go last: their many pictures would be decoded again in the middle of a frame.
        const auto worth = [this](const auto& texture) {
            return std::tuple(texture->lastUse == m_frame, texture->isPage, texture->lastUse);
        };
        // The greatest worth comes first, so the back holds the candidates: single textures before
        // pages, and the longest unused first.
        std::ranges::sort(m_textures, std::greater(), worth);
        // With a budget of 100 MB and a headroom of 0.2, single textures go until 80 MB are left,
        // so that the next picture does not start this again. Pages go only while the total is
        // above 100 MB.
        const auto goal = static_cast<std::size_t>(static_cast<double>(m_budget) * (1 - m_headroom));
        while (!m_textures.empty() && m_textures.back()->lastUse < m_frame &&
               bytesInUse() > (m_textures.back()->isPage ? m_budget : goal))
            m_textures.pop_back();
    }
    ++m_frame;
}

void TextureCache::onContextLost()
{
    // Has to come before the clearing, or the destructors would hand ids of the lost context to
    // GL.
    for (const auto& texture : m_textures)
        texture->abandon();
    m_textures.clear();
    // A paused game may draw only once: that frame has to show the pictures, not their thumbnails.
    m_reloading.clear();
    // A texture still being uploaded is not in m_textures yet and needs its own call. Images
    // decoded ahead are kept, as they hold no GL objects.
    if (m_upload)
        m_upload->texture->abandon();
    m_upload.reset();
    m_thumbnails.clear();
}

} // namespace qen
