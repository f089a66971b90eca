// The game's window and its OpenGL ES context, and the pace at which frames are shown in it.
#pragma once

#include "engine/render/Geometry.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>

namespace qen {

class Window {
public:
    /// Without a size it takes one that suits the display. Throws std::runtime_error without a display or without GL.
    explicit Window(std::optional<Size> wanted);

    /// What is drawn to.
    Size sizeInPixels() const;
    /// What the mouse is measured in: less than the pixels on a high-density display.
    Size sizeInUnits() const;

    /// Shows the frame and returns when it is time for the next.
    void present();
    /// Call when the window may have come onto a display with another refresh rate.
    void matchDisplay();

private:
    using Time = std::chrono::steady_clock;

    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video m_video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> m_context{nullptr, SDL_GL_DeleteContext};
    Time::duration m_shortestFrame{};
    Time::time_point m_nextFrame = Time::now();
};

} // namespace qen
