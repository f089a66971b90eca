// How an area of design points lies in a frame of pixels: whole, undistorted and centred, with bars where the
// shapes differ.
#pragma once

#include "engine/render/Geometry.h"

#include <algorithm>

namespace qen {

struct View {
    /// What a host reports that does not know its screen's density.
    static constexpr float UsualDotsPerInch = 160;

    /// In pixels.
    Size frame = DesignSize;
    Size design = DesignSize;
    /// The screen's density, in pixels to the inch.
    float dotsPerInch = UsualDotsPerInch;

    float pixelsPerPoint() const { return std::min(frame.width / design.width, frame.height / design.height); }
    /// How many design points an inch of the screen shows.
    float pointsPerInch() const { return dotsPerInch / pixelsPerPoint(); }

    /// The whole frame in design points, the bars included.
    Rect wholeArea() const
    {
        const Vec2 size = frame.asVector() / pixelsPerPoint();
        return {(design.width - size.x) / 2, (design.height - size.y) / 2, size.x, size.y};
    }

    /// From a pixel of the frame, counted from its top-left corner as hosts report touches.
    Vec2 toDesign(Vec2 pixel) const
    {
        return wholeArea().origin() + Vec2(pixel.x, frame.height - pixel.y) / pixelsPerPoint();
    }
};

} // namespace qen
