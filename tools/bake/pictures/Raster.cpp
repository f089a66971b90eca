/*
 * Renders an SVG document with librsvg onto a cairo surface in memory and encodes that surface as
 * PNG or JPEG. Both formats share the drawing step and part only at the encoder. Failures in any
 * step are thrown as std::runtime_error with a message fit to be passed on.
 */
#include "tools/bake/pictures/Raster.h"

#include <librsvg/rsvg.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

/// The font libraries under librsvg keep their caches until the process ends. Leaks of our own are still reported.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libpango\n";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options()
{
    // Keeps LeakSanitizer from listing the suppressions that matched.
    return "print_suppressions=0";
}

namespace qen::bake {
namespace {

constexpr int JpegQuality = 93;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface starts out fully transparent, and the document is scaled to fit the viewport, which
// spans all of it.
Surface draw(const std::string& svg, int width, int height)
{
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};

    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    // When parsing fails, the render call is skipped and `error` still holds the parser's message.
    // The exception copies that text before `error` is freed.
    if (!document || !rsvg_handle_render_document(document.get(), context.get(), &viewport, &error))
        throw std::runtime_error(error->message);
    // Cairo asks for a flush before the pixels are read directly, as encodeJpeg() does.
    cairo_surface_flush(surface.get());
    return surface;
}

std::string encodePng(cairo_surface_t* surface)
{
    std::string bytes;
    // Cairo hands over the file in pieces, so each call adds to what is there.
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const auto status = cairo_surface_write_to_png_stream(surface, append, &bytes); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
    return bytes;
}

std::string encodeJpeg(cairo_surface_t* surface, int width, int height)
{
    // At four bytes a pixel, cairo's rows have no padding, so the whole image can be read as one
    // run.
    const std::span pixels(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
                           static_cast<std::size_t>(width) * height);
    std::vector<std::uint8_t> rgb(pixels.size() * 3);
    std::uint8_t* next = rgb.data();
    // Cairo stores colours already multiplied by alpha, so dropping the alpha byte leaves the
    // picture as it looks over black: half-transparent white, 0x80808080, becomes the grey
    // 0x808080. Shifting whole 32-bit values gives the same result in either byte order.
    for (const std::uint32_t argb : pixels) {
        *next++ = static_cast<std::uint8_t>(argb >> 16);
        *next++ = static_cast<std::uint8_t>(argb >> 8);
        *next++ = static_cast<std::uint8_t>(argb);
    }

    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_jpg_to_func(append, &bytes, width, height, 3, rgb.data(), JpegQuality))
        throw std::runtime_error("it cannot be written as a JPEG");
    return bytes;
}

} // namespace

std::string rasterise(const std::string& svg, int width, int height, PictureFormat format)
{
    const Surface surface = draw(svg, width, height);
    return format == PictureFormat::Png ? encodePng(surface.get()) : encodeJpeg(surface.get(), width, height);
}

} // namespace qen::bake
