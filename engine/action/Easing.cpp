/*
 * Computes the easing curves as plain functions of progress, with closures where a rate is chosen,
 * and finds them by name for content files. exponentialOut and backOut are their In curves turned
 * about, 1 - f(1 - t), so changing one changes both.
 */
#include "engine/action/Easing.h"

#include <cmath>
#include <map>
#include <numbers>

namespace qen::Ease {

constexpr float Pi = std::numbers::pi_v<float>;

float linear(float t)
{
    return t;
}

float sineIn(float t)
{
    return 1 - std::cos(t * Pi / 2);
}

float sineOut(float t)
{
    return std::sin(t * Pi / 2);
}

float sineInOut(float t)
{
    return (1 - std::cos(t * Pi)) / 2;
}

float exponentialIn(float t)
{
    // The power alone would give about 0.001 at 0, not 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float exponentialOut(float t)
{
    return 1 - exponentialIn(1 - t);
}

float backIn(float t)
{
    constexpr float Overshoot = 1.70158F;
    // Below about 0.63 the bracket is negative, so the curve first pulls back: 0.5 gives about
    // -0.088.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float backOut(float t)
{
    return 1 - backIn(1 - t);
}

float elasticOut(float t)
{
    constexpr float Period = 0.3F;
    // The swing has not quite died out at the end, so 1 is returned outright.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 2 * Pi / Period);
}

float bounceOut(float t)
{
    // Four parabolas, each dipping a quarter as deep as the one before.
    const float x = t * 2.75F;
    // Neighbouring arcs meet at 1: at x = 2 both 0.25 + 0.75 and 0.0625 + 0.9375 do.
    const auto arc = [x](float middle, float floor) { return (x - middle) * (x - middle) + floor; };
    if (x < 1)
        return arc(0, 0);
    if (x < 2)
        return arc(1.5F, 0.75F);
    return x < 2.5F ? arc(2.25F, 0.9375F) : arc(2.625F, 0.984375F);
}

Easing in(float rate)
{
    return [rate](float t) { return std::pow(t, rate); };
}

Easing out(float rate)
{
    return [rate](float t) { return 1 - std::pow(1 - t, rate); };
}

Easing inOut(float rate)
{
    return [rate](float t) { return t < 0.5F ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; };
}

Easing named(std::string_view name)
{
    static const std::map<std::string_view, Easing> curves = {
        {"linear", linear},
        {"in", in()},
        {"out", out()},
        {"inOut", inOut()},
        {"sineIn", sineIn},
        {"sineOut", sineOut},
        {"sineInOut", sineInOut},
        {"exponentialIn", exponentialIn},
        {"exponentialOut", exponentialOut},
        {"backIn", backIn},
        {"backOut", backOut},
        {"elasticOut", elasticOut},
        {"bounceOut", bounceOut},
    };
    // Calling an empty Easing throws std::bad_function_call, so test the result before passing it
    // to Action::eased.
    const auto found = curves.find(name);
    return found == curves.end() ? Easing() : found->second;
}

} // namespace qen::Ease
