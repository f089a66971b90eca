// Turns the mouse, a touch screen and the lane keys into fingers, and typing into the open text field's text.
#pragma once

#include "desktop/sdl/Window.h"
#include "engine/input/Touch.h"

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace qen {

class Input {
public:
    /// The buttons that are down on the device itself, whatever the events have said.
    using ButtonProbe = std::function<Uint32()>;

    explicit Input(const Window& window, ButtonProbe pressedButtons = globalButtons);
    ~Input();

    /// Window events too: a press may be lost while the window is away.
    void handle(const SDL_Event& event);

private:
    static Uint32 globalButtons();

    void onMouseButton(const SDL_MouseButtonEvent& button);
    void checkLostRelease();
    void onMouse(TouchPhase phase, int x, int y);
    void onFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger);
    void onLaneKey(const SDL_KeyboardEvent& key);
    static void onEditingKey(const SDL_Keysym& key);
    /// `place` is a share of the window, from its top-left corner.
    static void touch(TouchPhase phase, int id, Vec2 place);

    const Window& m_window;
    ButtonProbe m_pressedButtons;
    /// As the events tell it, and so as SDL believes it.
    bool m_leftHeld = false;
    /// The left button came up while the window was away and SDL never heard of it: SDL then takes the next press
    /// for one it knows already and drops it, and only its release comes through.
    bool m_nextPressUnheard = false;
    /// A finger's place in the list is its touch id; a place is free again when the finger lifts.
    std::vector<std::optional<SDL_FingerID>> m_fingers;
    /// Where the finger of each lane key that is held came down.
    std::map<int, Vec2> m_heldLanes;
};

} // namespace qen
