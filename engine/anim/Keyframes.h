// Values that change over time, as armatures, particles and layout timelines write them: "scale": 2 is a constant,
// "scale": "0: 0.5, 0.3: 1.2 out, 0.4: 1" a track of keys. docs/animations.md has the whole notation.
#pragma once

#include "engine/action/Easing.h"
#include "engine/io/Json.h"
#include "engine/render/Geometry.h"

#include <algorithm>
#include <vector>

namespace qen {

class Node;
struct Picture;

/// One property's keys in the order of their times. Before the first and after the last the value stands still.
template <typename T>
struct Track {
    struct Key {
        float time = 0;
        T value{};
        /// Bends the way from the key before to this one.
        Easing easing;
    };

    bool empty() const { return keys.empty(); }
    float duration() const { return empty() ? 0 : keys.back().time; }

    T at(float time, T withoutKeys = {}) const
    {
        if (empty())
            return withoutKeys;
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin())
            return next->value;
        const Key& last = *(next - 1);
        if (next == keys.end())
            return last.value;
        return between(last.value, next->value, next->easing((time - last.time) / (next->time - last.time)));
    }

    std::vector<Key> keys;

private:
    static T between(T from, T to, float amount)
    {
        if constexpr (std::is_pointer_v<T>)
            return from;
        else if constexpr (std::is_same_v<T, Color>)
            return mix(from, to, amount);
        else
            return from + (to - from) * amount;
    }
};

struct Keyframes {
    /// Reads the members named as the tracks below and leaves all others alone. A damaged track is logged and empty.
    static Keyframes parse(JsonView object);

    /// The time of the last key.
    float duration() const;
    /// The position, or `rest` without such a track, moved by x and y.
    Vec2 positionAt(float time, Vec2 rest = {}) const;
    /// Sets those of the node's properties that have a track. Only a Sprite takes a picture.
    void apply(Node& node, float time, Vec2 rest = {}) const;

    Track<Vec2> position;
    Track<float> x;
    Track<float> y;
    Track<Vec2> scale;
    /// Degrees, clockwise.
    Track<float> rotation;
    /// From 0 to 255.
    Track<float> opacity;
    Track<Color> color;
    Track<const Picture*> picture;
};

/// Reads [x, y], "x y", or one number for both.
Vec2 readPair(JsonView value, Vec2 fallback = {});
/// Reads "#rrggbb #rgb ...".
std::vector<Color> readColors(JsonView value);

} // namespace qen
