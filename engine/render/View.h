// How an area of design points lies in a frame of pixels: whole, undistorted and centred, with bars where the
// shapes differ.
#pragma once

#include "engine/render/Geometry.h"

#include <algorithm>

namespace qen {

struct View {
    /// In pixels.
    Size frame = DesignSize;
    Size design = DesignSize;

    float pixelsPerPoint() const { return std::min(frame.width / design.width, frame.height / design.height); }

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
