// Curves that bend the progress of an action. Each maps 0 to 0 and 1 to 1; some overshoot in between.
#pragma once

#include <functional>
#include <string_view>

namespace qen {

using Easing = std::function<float(float)>;

namespace Ease {

float linear(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float backIn(float t);
float backOut(float t);
float elasticOut(float t);
float bounceOut(float t);

/// Progress to the power of `rate`: a slow start, a slow end, or both.
Easing in(float rate = 2);
Easing out(float rate = 2);
Easing inOut(float rate = 2);

/// The curve of that name above, as content files give it; empty for any other name.
Easing named(std::string_view name);

} // namespace Ease
} // namespace qen
