/*
 * Takes SVG files apart into named elements and writes each one out again as markup. GLib's parser
 * sends its events to a Splitter, which rebuilds the markup of the element that is open;
 * readSketchbook() then gathers the elements of all files under their ids and refuses duplicates.
 * Since markup is rebuilt from parsed events, attributes come out sorted by name, whatever their
 * order in the file.
 */
#include "tools/bake/pictures/Sketchbook.h"

#include "tools/bake/Sources.h"

#include <glib.h>

#include <sstream>

namespace qen::bake {
namespace {

/// Collects a file's named elements from the events of GLib's markup parser.
class Splitter {
public:
    explicit Splitter(fs::path file) : m_file(std::move(file)) {}

    void open(const std::string& tag, std::map<std::string, std::string> attributes)
    {
        const bool hasViewBox = attributes.contains("viewBox");
        // At depth 0 a new element begins. A <defs>, or an <svg> without a viewBox, is only a
        // wrapper: it leaves the depth at 0, so its children become elements themselves. For a
        // drawing the first two numbers of the viewBox are skipped: "0 0 64 32" gives a width of
        // 64 and a height of 32.
        if (m_depth == 0) {
            if (tag == "defs" || (tag == "svg" && !hasViewBox))
                return;
            // Without a size of its own an <svg> would shrink to whatever part of it a picture shows.
            if (std::string corner; tag == "svg")
                std::istringstream(attributes["viewBox"]) >> corner >> corner >> attributes["width"] >>
                    attributes["height"];
            if (tag == "svg" && m_elements.empty())
                attributes["id"] = m_file.stem();
            // An element without an id is stored under an empty one, which readSketchbook()
            // reports.
            m_elements.push_back({attributes["id"], {m_file, tag, hasViewBox ? attributes["viewBox"] : ""}});
        }
        ++m_depth;
        append('<' + tag);
        // The parser has decoded entities in the values, so they must be escaped again.
        for (const auto& [name, value] : attributes)
            append(fmt::format(" {}=\"{}\"", name, escapeMarkup(value)));
        append(">");
    }

    void close(std::string_view tag)
    {
        append(fmt::format("</{}>", tag));
        // Wrappers were not counted when they opened, so their closing tags must not take the
        // depth below 0.
        m_depth = std::max(m_depth - 1, 0);
    }

    void append(std::string_view markup)
    {
        // Drops whatever lies between named elements, such as line breaks and the closing tags of
        // wrappers.
        if (m_depth > 0)
            m_elements.back().second.markup += markup;
    }

    const auto& elements() const { return m_elements; }

private:
    fs::path m_file;
    /// How deep the parser is inside a named element.
    int m_depth = 0;
    // In the order of the file; the last one is the one being filled.
    std::vector<std::pair<std::string, Element>> m_elements;
};

// Comments and processing instructions have no handler here, so they do not reach the markup.
constexpr GMarkupParser SplitterEvents{
    .start_element =
        [](GMarkupParseContext*, const char* tag, const char** names, const char** values, void* self, GError**) {
            std::map<std::string, std::string> attributes;
            for (; *names; ++names, ++values)
                attributes[*names] = *values;
            static_cast<Splitter*>(self)->open(tag, std::move(attributes));
        },
    .end_element = [](GMarkupParseContext*, const char* tag, void* self,
                      GError**) { static_cast<Splitter*>(self)->close(tag); },
    .text =
        [](GMarkupParseContext*, const char* text, gsize length, void* self, GError**) {
            static_cast<Splitter*>(self)->append(escapeMarkup({text, length}));
        },
};

Splitter split(const fs::path& file)
{
    Splitter splitter(file);
    const std::string text = readSource(file);
    g_autoptr(GMarkupParseContext) parser = g_markup_parse_context_new(&SplitterEvents, {}, &splitter, nullptr);
    g_autoptr(GError) error = nullptr;
    // The second call is what catches a file that stops in the middle of an element.
    if (!g_markup_parse_context_parse(parser, text.data(), std::ssize(text), &error) ||
        !g_markup_parse_context_end_parse(parser, &error))
        throw ContentError(file, error->message);
    return splitter;
}

} // namespace

Sketchbook readSketchbook(const fs::path& folder)
{
    Sketchbook sketchbook;
    for (const fs::path& file : listSources(folder, ".svg")) {
        const Splitter splitter = split(file);
        for (const auto& [id, element] : splitter.elements()) {
            if (id.empty())
                throw ContentError(file, fmt::format("a <{}> needs an id, or the file's root a viewBox", element.tag));
            // On a clash, emplace() keeps the first element and returns it, which gives the
            // message the other file.
            if (const auto [other, isNew] = sketchbook.emplace(id, element); !isNew)
                throw ContentError(file, fmt::format("\"{}\" is also in {}", id, other->second.file.string()));
        }
    }
    return sketchbook;
}

std::string escapeMarkup(std::string_view text)
{
    // An empty view may hold a null pointer, which GLib does not accept.
    if (text.empty())
        return {};
    g_autofree char* escaped = g_markup_escape_text(text.data(), std::ssize(text));
    return escaped;
}

} // namespace qen::bake
