/*
 * Turns a picture's JSON description into one SVG document and its index entry. The picture is
 * either an atlas of glyphs side by side, or a stack of drawings with words on top. Drawing fills
 * the body and settles the area, then the index entry is completed, and last the definitions are
 * gathered by following references from the body through the sketchbooks. The steps share the
 * composer's members, so their order matters and a composer serves for one picture only.
 */
#include "tools/bake/pictures/Composition.h"

#include "tools/bake/pictures/Lettering.h"
#include "tools/bake/pictures/Manifest.h"

#include <set>
#include <sstream>

namespace qen::bake {
namespace {

constexpr double DefaultDensity = 2;
/// Backgrounds are soft and seen through panels: half the memory matters more there than the last bit of sharpness.
constexpr double BackgroundDensity = 1.5;
// In points, compared with width times height: 640 by 720 just counts as a background, 300 by 300
// does not.
constexpr double BackgroundArea = 640 * 720;
/// Empty points between the glyphs of an atlas, so that filtering never mixes two.
constexpr double GlyphGap = 2;

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

// Expects numbers separated by blanks, as in "0 0 32 48". Empty text leaves all four at zero.
Box parseBox(const std::string& viewBox)
{
    Box box;
    std::istringstream(viewBox) >> box.x >> box.y >> box.width >> box.height;
    return box;
}

/// Element `index` of a list that repeats when it is short; a single number stands for every element.
double repeating(JsonView numbers, int index)
{
    return numbers.empty() ? numbers.asDouble() : numbers[index % numbers.size()].asDouble();
}

Json::Value listOf(std::initializer_list<double> numbers)
{
    Json::Value list;
    for (const double number : numbers)
        list.append(number);
    return list;
}

/// Adds what stands between each `opening` and the next `closing` in `markup`.
void collect(std::set<std::string>& found, std::string_view markup, std::string_view opening, char closing)
{
    // The search resumes just behind the opening, so each pass moves on. Without a closing mark
    // the rest of the markup is taken, because substr() cuts the length to what is there.
    for (auto start = markup.find(opening); start != std::string_view::npos; start = markup.find(opening, start)) {
        start += opening.size();
        found.emplace(markup.substr(start, markup.find(closing, start) - start));
    }
}

class Composer {
public:
    // A single "size" of 64 gives a square of 64 by 64. A width of 0 means that the size is still
    // open and comes from the first layer or the words.
    Composer(JsonView picture, std::span<const Sketchbook* const> sketchbooks)
        : m_picture(picture),
          m_sketchbooks(sketchbooks), m_area{0, 0, repeating(picture["size"], 0), repeating(picture["size"], 1)}
    {
    }

    Composition compose()
    {
        // An atlas excludes the rest: with "digits" present, "draw" and "font" add no layers or
        // words of their own.
        if (m_picture.has("digits")) {
            drawAtlas();
        } else {
            drawLayers();
            if (m_picture.has("font"))
                drawWords();
        }
        if (m_area.width <= 0 || m_area.height <= 0)
            throw std::runtime_error("it needs a \"size\", or a drawing with a viewBox");
        describe();
        // Has to follow the drawing, because it looks for references in the finished body, and
        // precede the formatting, which inserts what it collects.
        define(m_body);
        return {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                            R"(viewBox="0 0 {} {}" preserveAspectRatio="none" font-family="Play" color="{}">)"
                            "<defs>{}</defs>{}</svg>",
                            m_area.width, m_area.height, m_picture["color"].asString("#fff"), m_definitions, m_body),
                m_indexEntry};
    }

private:
    const Element& find(const std::string& id) const
    {
        // When two sketchbooks have the same id, the earlier one wins.
        for (const Sketchbook* sketchbook : m_sketchbooks) {
            if (const auto found = sketchbook->find(id); found != sketchbook->end())
                return found->second;
        }
        throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
    }

    /// The drawing fitted into `target`; `crop` takes the place of its own viewBox.
    std::string place(const std::string& id, const Box& target, const std::string& crop = {}) const
    {
        const Element& drawing = find(id);
        // With no viewBox on either side there is nothing to scale by, so the drawing keeps its
        // own coordinates and `target` is ignored.
        if (drawing.viewBox.empty() && crop.empty())
            return fmt::format(R"(<use href="#{}"/>)", id);
        // <symbol> and <svg> map their viewBox themselves: given that very box they leave coordinates as they are.
        const Box own = drawing.tag == "symbol" || drawing.tag == "svg" ? parseBox(drawing.viewBox) : Box{0, 0, 1, 1};
        // The outer <svg> does the fitting: a crop of "0 0 32 32" in a target of 64 by 64 doubles
        // the drawing. Overflow stays visible, so parts outside the crop are not cut off here.
        return fmt::format(R"(<svg x="{}" y="{}" width="{}" height="{}" viewBox="{}" preserveAspectRatio="{}" )"
                           R"(overflow="visible"><use href="#{}" x="{}" y="{}" width="{}" height="{}"/></svg>)",
                           target.x, target.y, target.width, target.height, crop.empty() ? drawing.viewBox : crop,
                           m_picture["stretch"].asBool() ? "none" : "xMidYMid", id, own.x, own.y, own.width,
                           own.height);
    }

    void drawLayers()
    {
        const std::vector<std::string> layers = namesIn(m_picture["draw"].value());
        for (const std::string& id : layers) {
            // Compares addresses, not names, so an id listed twice is the top layer only at its
            // last place.
            const bool isTop = &id == &layers.back();
            const std::string crop = isTop ? m_picture["box"].asString() : "";
            const double pad = isTop ? m_picture["pad"].asDouble() : 0;
            // Without a size, the first layer decides it and later layers are fitted into that. If
            // the first is also the top one, its crop counts instead of its viewBox.
            if (m_area.width == 0) {
                const Box natural = parseBox(crop.empty() ? find(id).viewBox : crop);
                m_area = {0, 0, natural.width, natural.height};
            }
            // The padding is taken from both sides: an area of 64 with a pad of 4 leaves 56,
            // starting at 4.
            m_body += place(id, {pad, pad, m_area.width - 2 * pad, m_area.height - 2 * pad}, crop);
        }
    }

    void drawWords()
    {
        const Lettering lettering(m_picture);
        const std::string text = parameter("text");
        const double width = lettering.width(text) + 2 * lettering.margin();
        const double height = lettering.height(text);
        // Reached with a width of 0 only if neither "size" nor a layer has settled the area.
        if (m_area.width == 0)
            m_area = {0, 0, width, height};
        // Words are shrunk but never enlarged: 125 wide in an area of 100 gives 0.8. Only the
        // width is looked at, not the height.
        const double shrink = std::min(1.0, m_area.width / width);
        // The group's origin is moved to the middle and the text set at 0, 0, so scaling keeps it
        // centred.
        m_body += fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", m_area.width / 2,
                              m_area.height / 2, shrink, lettering.markup(text, 0, 0));
    }

    void drawAtlas()
    {
        const Lettering lettering(m_picture);
        const JsonView marks = m_picture["marks"];
        const std::vector<std::string> marked = marks.keys();
        // The set drops repeats and sorts, so a character in both "marks" and "digits" is drawn
        // once and the order in the picture does not matter.
        std::set<std::string> characters(marked.begin(), marked.end());
        // Goes byte by byte, so "digits" can hold only ASCII; a longer character has to be a key
        // of "marks".
        for (const char character : m_picture["digits"].asString())
            characters.emplace(1, character);

        const double margin = lettering.margin();
        // Replaces any "size". All glyphs share the height of "0", and the width grows from zero
        // with each one.
        m_area = {0, 0, 0, lettering.height("0")};
        for (const std::string& character : characters) {
            // A character without a mark stands for itself.
            const std::string text = marks[character].asString(character);
            // "#coin" means the drawing with the id coin, while a lone "#" is ordinary text.
            const bool isDrawing = text.size() > 1 && text.starts_with('#');
            // A drawing has no text to measure, so its cell is one font size wide plus the
            // margins.
            const double width = (isDrawing ? lettering.fontSize() : lettering.width(text)) + 2 * margin;
            const double x = m_area.width;
            m_body += isDrawing ? place(text.substr(1), {x + margin, 0, width - 2 * margin, m_area.height})
                                : lettering.markup(text, x + width / 2, m_area.height / 2);
            // Position and width leave out the gap: two glyphs 20 wide are listed at 0 and 22.
            m_indexEntry["glyphs"][character] = listOf({x, width});
            m_area.width += width + GlyphGap;
        }
        // Set a little wider than running text, or each outline would bite into the glyph before it.
        m_indexEntry["overlap"] = 2 * margin - m_picture["spacing"].asDouble(std::round(lettering.fontSize() / 24));
    }

    void describe()
    {
        const bool isBackground = m_area.width * m_area.height >= BackgroundArea;
        m_indexEntry["size"] = listOf({m_area.width, m_area.height});
        // A density given by the picture wins over both defaults.
        m_indexEntry["density"] = m_picture["density"].asDouble(isBackground ? BackgroundDensity : DefaultDensity);
        // Always four numbers when present: [8, 12] becomes 8, 12, 8, 12.
        if (const JsonView slice = m_picture["slice"]; !slice.isNull())
            m_indexEntry["slice"] =
                listOf({repeating(slice, 0), repeating(slice, 1), repeating(slice, 2), repeating(slice, 3)});
    }

    /// The value of "name" or "name:default".
    std::string parameter(const std::string& placeholder) const
    {
        const std::size_t colon = placeholder.find(':');
        const std::string name = placeholder.substr(0, colon);
        // Strings go in as they are; other values, such as numbers, as their JSON text.
        if (const JsonView value = m_picture[name]; !value.isNull())
            return value.isString() ? value.asString() : toJsonText(value.value());
        if (colon == std::string::npos)
            throw std::runtime_error(fmt::format("it needs a value for \"{}\"", name));
        // An empty default is valid: "name:" gives empty text, while "name" without a value is an
        // error.
        return placeholder.substr(colon + 1);
    }

    std::string withParameters(std::string markup) const
    {
        for (auto start = markup.find("${"); start != std::string::npos; start = markup.find("${", start)) {
            // Runs from the '$' up to but not including the '}'. For "${tint}" it is 6: the name
            // is the 4 characters from the third on, and 7 are replaced.
            const std::size_t length = markup.find('}', start) - start;
            // Escaped so that a '<' or a quote in a value cannot break the markup around it.
            const std::string value = escapeMarkup(parameter(markup.substr(start + 2, length - 2)));
            markup.replace(start, length + 1, value);
            // Steps over the inserted value, so a "${" inside it is not expanded in turn.
            start += value.size();
        }
        return markup;
    }

    /// Adds the elements that `markup` refers to, and what those refer to in turn.
    void define(const std::string& markup)
    {
        // The ids in this markup are noted before its references are followed. That ends cycles:
        // if A refers to B and B back to A, A is already known when B is searched.
        collect(m_defined, markup, " id=\"", '"');
        std::set<std::string> references;
        collect(references, markup, "url(#", ')');
        collect(references, markup, "href=\"#", '"');
        for (const std::string& id : references) {
            // Tested again for each id, since following an earlier one may have defined it in the
            // meantime.
            if (m_defined.contains(id))
                continue;
            const std::string definition = withParameters(find(id).markup);
            m_definitions += definition;
            define(definition);
        }
    }

    JsonView m_picture;
    // Does not own the sketchbooks; they must stay alive until compose() returns.
    std::span<const Sketchbook* const> m_sketchbooks;
    Box m_area;
    std::string m_body;
    std::string m_definitions;
    // Ids already present in the body or the definitions; each is added at most once, since an id
    // must be unique in an SVG document.
    std::set<std::string> m_defined;
    Json::Value m_indexEntry;
};

} // namespace

Composition compose(JsonView picture, std::span<const Sketchbook* const> sketchbooks)
{
    return Composer(picture, sketchbooks).compose();
}

} // namespace qen::bake
