// A GL context that needs no display, current on the creating thread while it lives. For tests and tools.
#pragma once

#include "engine/render/Geometry.h"

namespace qen {

class OffscreenContext {
public:
    explicit OffscreenContext(Size frame = DesignSize);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    /// False on a machine without OpenGL ES 2.
    bool isCurrent() const { return m_isCurrent; }

private:
    void* m_display = nullptr;
    void* m_surface = nullptr;
    void* m_context = nullptr;
    bool m_isCurrent = false;
};

} // namespace qen
