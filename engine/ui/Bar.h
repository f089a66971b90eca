// A bar that fills its track from the left.
#pragma once

#include "engine/scene/ProgressTimer.h"

namespace qen {

class Bar : public ProgressTimer {
public:
    /// The picture behind the fill, and how far the fill keeps from its edges.
    void setTrack(std::string_view picture, float padding);
    /// Changes the fill's picture and keeps the size.
    void setFillPicture(std::string_view picture);
    /// A whole of 0 shows an empty bar.
    void setShare(double part, double whole);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    const Picture* m_track = nullptr;
    float m_padding = 0;
};

} // namespace qen
