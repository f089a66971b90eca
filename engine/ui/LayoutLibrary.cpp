#include "engine/ui/LayoutLibrary.h"

#include "engine/io/Log.h"

#include <algorithm>
#include <array>

namespace qen {
namespace {

constexpr std::string_view StyleSheetFile = "styles.json";
/// Deeper than any real layout: only a style or part that contains itself gets here.
constexpr int MaxDepth = 32;

constexpr std::array Kinds{"panel", "image", "button", "label", "digits", "bar", "field", "scroll"};
constexpr std::array Properties{
    // every widget
    "is", "name", "at", "size", "rect", "anchor", "scale", "rotation", "opacity", "tint", "z", "tag", "hidden", "touch",
    "children", "row", "column", "pack", "repeat", "step", "timelines",
    // pictures
    "picture", "fill", "clip", "fit", "flip", "glow",
    // texts
    "text", "literal", "font", "bold", "color", "gradient", "outline", "italic", "align", "valign", "width", "wrap",
    // buttons, bars, fields and scrolling panels
    "pressed", "greyed", "icon", "iconSize", "sound", "padding", "lift", "track", "percent", "placeholder",
    "maxLength"};

bool isOneOf(const std::string& word, const auto& words)
{
    return std::ranges::find(words, word) != words.end();
}

/// Lays `widget` over its style: its properties win, and its children follow the style's.
void overlay(Json::Value& style, JsonView widget)
{
    // Two ways to say the same thing: the widget's way silences the style's.
    constexpr std::pair<const char*, const char*> Rivals[]{
        {"rect", "at"}, {"rect", "width"}, {"size", "width"}, {"text", "literal"}, {"row", "column"}};
    for (const auto& [own, inherited] : Rivals)
        if (widget.has(own))
            style.removeMember(inherited);

    for (const auto& key : widget.keys()) {
        if (key == "children") {
            for (const JsonView child : widget[key])
                appendTo(memberOf(style, key), child.value());
        } else if (key != "is") {
            memberOf(style, key) = widget[key].value();
        }
    }
}

/// Puts the parameters' values in the place of every "$name" below `value`.
void substitute(Json::Value& value, JsonView parameters)
{
    if (value.isString() && parameters.has(value.asString()))
        value = parameters[value.asString()].value();
    else
        for (auto& member : value)
            substitute(member, parameters);
}

void applyParameters(Json::Value& widget)
{
    Json::Value parameters;
    for (const auto& key : widget.getMemberNames())
        if (key.starts_with('$'))
            widget.removeMember(key, &parameters[key]);
    if (!parameters.empty())
        substitute(widget, parameters);
}

void putNumber(Json::Value& value, const std::string& number)
{
    for (auto& member : value)
        if (!JsonView(member).has("repeat")) // an inner repeat has numbers of its own
            putNumber(member, number);
    if (!value.isString())
        return;
    auto text = value.asString();
    if (const auto place = text.find("%d"); place != std::string::npos)
        value = text.replace(place, 2, number);
}

/// The widget itself, or one numbered copy for each number that its "repeat" spans.
std::vector<Json::Value> copiesOf(JsonView widget)
{
    if (!widget.has("repeat"))
        return {widget.value()};
    std::vector<Json::Value> copies;
    for (int number = widget["repeat"][0].asInt(); number <= widget["repeat"][1].asInt(); ++number) {
        Json::Value copy = widget.value();
        putNumber(copy, std::to_string(number));
        copy["repeat"] = static_cast<int>(copies.size()); // from here on: how many steps from the first it stands
        copies.push_back(std::move(copy));
    }
    return copies;
}

} // namespace

WidgetSpec LayoutLibrary::file(const std::string& name)
{
    auto& spec = m_files[name];
    if (!spec)
        spec = describe(loadJsonResource(name, "layout"));
    return spec;
}

WidgetSpec LayoutLibrary::describe(JsonView widget)
{
    return std::make_shared<const Json::Value>(expand(widget, 0));
}

Json::Value LayoutLibrary::expand(JsonView widget, int depth)
{
    Json::Value expanded = flatten(widget, depth);
    applyParameters(expanded);
    spellOutColors(expanded);
    for (const auto& key : expanded.getMemberNames())
        if (!isOneOf(key, Properties))
            Log::missing("layout property", key);

    Json::Value children;
    for (const JsonView child : JsonView(expanded)["children"])
        for (const auto& copy : copiesOf(child))
            appendTo(children, expand(copy, depth + 1));
    expanded["children"] = std::move(children);
    return expanded;
}

/// The widget with everything that it inherits written into it, and "is" reduced to one of the kinds.
Json::Value LayoutLibrary::flatten(JsonView widget, int depth)
{
    Json::Value flat = baseOf(widget["is"].asString("panel"), depth);
    overlay(flat, widget);
    return flat;
}

Json::Value LayoutLibrary::baseOf(const std::string& name, int depth)
{
    Json::Value plain;
    plain["is"] = isOneOf(name, Kinds) ? name : "panel";
    if (isOneOf(name, Kinds)) {
        overlay(plain, styleSheet()["defaults"][name]);
        return plain;
    }
    if (depth < MaxDepth && name.ends_with(".json"))
        return flatten(loadJsonResource(name, "layout"), depth + 1);
    if (depth < MaxDepth && styleSheet()["styles"].has(name))
        return flatten(styleSheet()["styles"][name], depth + 1);
    Log::missing("style", name);
    return plain;
}

void LayoutLibrary::spellOutColors(Json::Value& widget)
{
    const JsonView palette = styleSheet()["colors"];
    for (const auto& key : widget.getMemberNames()) {
        Json::Value& value = widget[key];
        if (isOneOf(key, std::array{"color", "gradient", "outline", "tint", "fill"}))
            substitute(value, palette);
        else if (isOneOf(key, std::array{"pressed", "greyed"}) && value.isObject())
            spellOutColors(value);
    }
}

JsonView LayoutLibrary::styleSheet()
{
    if (!m_styleSheet)
        m_styleSheet = loadJsonResource(StyleSheetFile, "layout");
    return *m_styleSheet;
}

} // namespace qen
