/*
 * Flattens a picture manifest into one complete set of members per picture. Layers are laid from
 * the general to the particular, and the later one wins: the defaults, then the picture's entry or
 * a family's common part, then the family member's own entry. Within each entry the palettes that
 * it names go below its own members. The keys "uses", "defaults" and "palettes" are set aside; any
 * other key names a picture or a family.
 */
#include "tools/bake/pictures/Manifest.h"

#include "engine/io/Json.h"
#include "tools/bake/Sources.h"

namespace qen::bake {
namespace {

// Replaces whole values: a list or object in `newer` takes the place of the old one and is not
// merged with it.
void overlay(Json::Value& members, JsonView newer)
{
    for (const std::string& key : newer.keys())
        members[key] = newer[key].value();
}

/// Puts a family member's name in place of every '*', in a text or in the texts of a list or object.
Json::Value withName(Json::Value pattern, const std::string& name)
{
    if (!pattern.isString()) {
        for (Json::Value& part : pattern)
            part = withName(part, name);
        return pattern;
    }
    std::string text;
    for (const char letter : pattern.asString())
        text += letter == '*' ? name : std::string(1, letter);
    return text;
}

// Serves for a single manifest, since expand() moves the result out.
class Expander {
public:
    Expander(fs::path file, Json::Value sharedPalettes)
        : m_file(std::move(file)), m_source(readJsonSource(m_file)), m_palettes(std::move(sharedPalettes))
    {
        // A palette in the manifest itself replaces a shared one of the same name.
        overlay(m_palettes, JsonView(m_source)["palettes"]);
    }

    Manifest expand()
    {
        const JsonView source = m_source;
        m_manifest.uses = namesIn(source["uses"].value());
        Json::Value defaults(Json::objectValue);
        apply(defaults, source["defaults"].value());
        for (const std::string& name : source.keys()) {
            if (name == "uses" || name == "defaults" || name == "palettes")
                continue;
            if (source[name].has("each"))
                addFamily(name, source[name].value(), defaults);
            else
                add(name, fs::path(name).stem(), defaults, {source[name].value()});
        }
        return std::move(m_manifest);
    }

private:
    /// Lays an entry over `members`: first the palettes that it names, then its own members.
    void apply(Json::Value& members, const Json::Value& entry) const
    {
        // A bare text or list is short for one member. Which one depends on the layers so far: if
        // they have set a font it is the text to letter, otherwise the drawing.
        if (entry.isString() || entry.isArray()) {
            members[members.isMember("font") ? "text" : "draw"] = entry;
            return;
        }
        for (const std::string& palette : namesIn(JsonView(entry)["palette"].value())) {
            if (!m_palettes.isMember(palette))
                throw ContentError(m_file, fmt::format("there is no palette \"{}\"", palette));
            overlay(members, m_palettes[palette]);
        }
        overlay(members, entry);
    }

    void addFamily(const std::string& pattern, Json::Value common, const Json::Value& defaults)
    {
        Json::Value each;
        // Taken out first, so that "each" does not end up among the members of the pictures.
        common.removeMember("each", &each);
        // The names are the keys of an object or the items of a list: "icon-*.png" with ["a", "b"]
        // gives icon-a.png and icon-b.png. A '*' in a member's own entry stays as it is.
        for (const std::string& member : each.isObject() ? each.getMemberNames() : namesIn(each))
            add(withName(pattern, member).asString(), member, defaults,
                {withName(common, member), JsonView(each)[member].value()});
    }

    // `members` arrives as a copy of the defaults, so one picture's entries do not leak into the
    // next.
    void add(const std::string& name, const std::string& ownDrawing, Json::Value members,
             std::initializer_list<Json::Value> entries)
    {
        if (!name.ends_with(".png") && !name.ends_with(".jpg"))
            throw ContentError(m_file, fmt::format("\"{}\" must end in .png or .jpg", name));
        for (const Json::Value& entry : entries)
            apply(members, entry);
        // A picture with neither falls back on the drawing of its own name: "fox" for fox.png, or
        // the member's name in a family.
        if (!members.isMember("draw") && !members.isMember("font"))
            members["draw"] = ownDrawing;
        if (!m_manifest.pictures.emplace(name, std::move(members)).second)
            throw ContentError(m_file, fmt::format("\"{}\" is given twice", name));
    }

    fs::path m_file;
    Json::Value m_source;
    Json::Value m_palettes;
    Manifest m_manifest;
};

} // namespace

Manifest readManifest(const fs::path& file, const Json::Value& sharedPalettes)
{
    return Expander(file, sharedPalettes).expand();
}

std::vector<std::string> namesIn(const Json::Value& names)
{
    if (names.isString())
        return {names.asString()};
    std::vector<std::string> list;
    // Numbers are allowed too, so [1, 2] gives "1" and "2".
    for (const JsonView name : JsonView(names))
        list.push_back(name.isNumber() ? toJsonText(name.value()) : name.asString());
    return list;
}

} // namespace qen::bake
