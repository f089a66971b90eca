// Turns the mouse, a touch screen and the lane keys into fingers, and typing into the open text field's text.
#pragma once

#include "desktop/sdl/Window.h"
#include "engine/input/Touch.h"

#include <SDL.h>

#include <map>
#include <optional>
#include <vector>

namespace qen {

class Input {
public:
    explicit Input(const Window& window);
    ~Input();

    void handle(const SDL_Event& event);

private:
    void onMouse(TouchPhase phase, int x, int y);
    void onFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger);
    void onLaneKey(const SDL_KeyboardEvent& key);
    static void onEditingKey(const SDL_Keysym& key);
    /// `place` is a share of the window, from its top-left corner.
    static void touch(TouchPhase phase, int id, Vec2 place);

    const Window& m_window;
    /// A finger's place in the list is its touch id; a place is free again when the finger lifts.
    std::vector<std::optional<SDL_FingerID>> m_fingers;
    /// Where the finger of each lane key that is held came down.
    std::map<int, Vec2> m_heldLanes;
};

} // namespace qen
