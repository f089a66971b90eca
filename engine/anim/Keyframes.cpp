/*
 * Parses the notation for values that change over time and applies the result to nodes. A JSON
 * value is first made into text, split at commas into keys, and each key is read as an optional
 * time, a value and an optional easing; the overloads of read handle the value's type. A track
 * without keys answers with the fallback its caller passes, which is how absent members leave
 * things as they are.
 */
#include "engine/anim/Keyframes.h"

#include "engine/io/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace qen {
namespace {

/// A number or a list of numbers as the text that says the same.
std::string textOf(JsonView value)
{
    // Elements are joined by spaces, not commas, so [10, 20] becomes one key with two numbers and
    // not two keys.
    std::string text = value.isNumber() ? fmt::to_string(value.asFloat()) : value.asString();
    for (const JsonView element : value)
        text += textOf(element) + ' ';
    return text;
}

bool read(std::istream& words, float& out)
{
    return static_cast<bool>(words >> out);
}

bool read(std::istream& words, Vec2& out)
{
    if (!read(words, out.x))
        return false;
    out.y = out.x;
    // An easing's name may follow in place of the second number.
    const int next = (words >> std::ws).peek();
    // "2" and "2 out" both give (2, 2), and "out" stays in the stream for readEasing; "2 3" gives
    // (2, 3).
    return next == EOF || std::isalpha(next) || read(words, out.y);
}

bool read(std::istream& words, Color& out)
{
    std::string word;
    words >> word;
    // "#fa0" becomes "#ffaa00".
    if (word.size() == 4)
        word = {word[0], word[1], word[1], word[2], word[2], word[3], word[3]};
    std::uint32_t rgb = 0;
    const char* end = word.data() + word.size();
    // Comparing with the end rejects a word such as "#12345g", whose digits stop early. An empty
    // word fails here too, which ends the loop in readColors.
    if (word.size() != 7 || word[0] != '#' || std::from_chars(word.data() + 1, end, rgb, 16).ptr != end)
        return false;
    out = Color::hex(rgb);
    return true;
}

bool read(std::istream& words, const Picture*& out)
{
    std::string name;
    words >> name;
    out = &TextureCache::getInstance().picture(name);
    return !name.empty();
}

Easing readEasing(std::istream& words)
{
    std::string name = "linear";
    // At the end of the text the extraction fails and leaves the name alone, so "linear" stands.
    words >> name;
    // An amount of 0 holds the earlier key's value until the time of the next key.
    return name == "step" ? [](float) { return 0.0F; } : Ease::named(name);
}

template <typename T>
std::optional<typename Track<T>::Key> readKey(const std::string& text)
{
    std::istringstream words(text);
    typename Track<T>::Key key;
    char colon = 0;
    // A text without a colon is a value at time 0, which makes a lone "1.2" a constant.
    if (text.find(':') != std::string::npos && !(words >> key.time >> colon && colon == ':'))
        return std::nullopt;
    if (!read(words, key.value))
        return std::nullopt;
    key.easing = readEasing(words);
    return key.easing ? std::optional(key) : std::nullopt;
}

template <typename T>
Track<T> readTrack(JsonView value)
{
    Track<T> track;
    std::istringstream keys(textOf(value));
    for (std::string text; std::getline(keys, text, ',');) {
        const auto key = readKey<T>(text);
        // One bad key empties the whole track. An empty track's duration is 0, so a negative first
        // time is refused as well. Equal times are allowed and make a jump: from that time on the
        // later key counts.
        if (!key || key->time < track.duration()) {
            Log::missing("keyframes", keys.str());
            return {};
        }
        track.keys.push_back(*key);
    }
    return track;
}

} // namespace

Keyframes Keyframes::parse(JsonView object)
{
    return {.position = readTrack<Vec2>(object["position"]),
            .x = readTrack<float>(object["x"]),
            .y = readTrack<float>(object["y"]),
            .scale = readTrack<Vec2>(object["scale"]),
            .rotation = readTrack<float>(object["rotation"]),
            .opacity = readTrack<float>(object["opacity"]),
            .color = readTrack<Color>(object["color"]),
            .picture = readTrack<const Picture*>(object["picture"])};
}

float Keyframes::duration() const
{
    return std::max({position.duration(), x.duration(), y.duration(), scale.duration(), rotation.duration(),
                     opacity.duration(), color.duration(), picture.duration()});
}

Vec2 Keyframes::positionAt(float time, Vec2 rest) const
{
    // With rest (100, 50) and y at 20 the result is (100, 70); a position track would take the
    // place of rest, and y would still be added.
    return position.at(time, rest) + Vec2(x.at(time), y.at(time));
}

void Keyframes::apply(Node& node, float time, Vec2 rest) const
{
    // Without this test, a node that has no such track would be moved to rest. The properties
    // below need no test, because they fall back to the node's present values.
    if (!position.empty() || !x.empty() || !y.empty())
        node.setPosition(positionAt(time, rest));
    const Vec2 stretch = scale.at(time, {node.scaleX(), node.scaleY()});
    node.setScale(stretch.x, stretch.y);
    node.setRotation(rotation.at(time, node.rotation()));
    node.setOpacity(static_cast<int>(std::lround(opacity.at(time, static_cast<float>(node.opacity())))));
    node.setColor(color.at(time, node.color()));
    if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && !picture.empty())
        sprite->setPicture(*picture.at(time));
}

Vec2 readPair(JsonView value, Vec2 fallback)
{
    return readTrack<Vec2>(value).at(0, fallback);
}

std::vector<Color> readColors(JsonView value)
{
    std::vector<Color> colors;
    std::istringstream words(value.asString());
    // Stops at the first word that is not a colour and keeps those before it.
    for (Color color; read(words, color);)
        colors.push_back(color);
    return colors;
}

} // namespace qen
