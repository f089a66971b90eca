#include "desktop/sdl/Input.h"

#include "core/platform/KeyLanes.h"
#include "core/screen/SceneManager.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Keyboard.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace qen {
namespace {

/// By their place on the keyboard, whatever its layout calls them.
constexpr std::array<SDL_Scancode, KeyLanes::Count> LaneKeys = {SDL_SCANCODE_D, SDL_SCANCODE_F, SDL_SCANCODE_J,
                                                                SDL_SCANCODE_K};
/// Touch ids: the lanes come first.
constexpr int MouseId = KeyLanes::Count;
constexpr int FirstFingerId = MouseId + 1;

std::optional<Vec2> keyPoint(int lane)
{
    // Under a pop-up the finger would press whatever lies over the lane.
    const auto lanes = std::dynamic_pointer_cast<KeyLanes>(scenes().getCurScene());
    return lanes && !scenes().hasPopup() ? std::optional(lanes->keyPoint(lane)) : std::nullopt;
}

bool isPaste(const SDL_Keysym& key)
{
    // A layout without Latin letters has its shortcuts where the American one has them.
    const bool isLatin = key.sym >= SDLK_SPACE && key.sym <= SDLK_z;
    return (key.mod & KMOD_CTRL) && (isLatin ? key.sym == SDLK_v : key.scancode == SDL_SCANCODE_V);
}

} // namespace

Input::Input(const Window& window, ButtonProbe pressedButtons)
    : m_window(window), m_pressedButtons(std::move(pressedButtons))
{
    // While text is asked for, an input method may keep the lane keys to itself.
    SDL_StopTextInput();
    Keyboard::getInstance().setHost([](bool open) { open ? SDL_StartTextInput() : SDL_StopTextInput(); });
}

Input::~Input()
{
    Keyboard::getInstance().setHost({});
}

Uint32 Input::globalButtons()
{
    // Where the platform cannot ask the device, this is what SDL believes, and nothing is found lost.
    return SDL_GetGlobalMouseState(nullptr, nullptr);
}

void Input::handle(const SDL_Event& event)
{
    // Not on a button's own event: a release that comes late would be taken for a lost one.
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_MOUSEMOTION)
        checkLostRelease();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: onMouseButton(event.button); break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            onMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN: onFinger(TouchPhase::Began, event.tfinger); break;
    case SDL_FINGERMOTION: onFinger(TouchPhase::Moved, event.tfinger); break;
    case SDL_FINGERUP: onFinger(TouchPhase::Ended, event.tfinger); break;
    case SDL_KEYDOWN: onEditingKey(event.key.keysym); [[fallthrough]];
    case SDL_KEYUP: onLaneKey(event.key); break;
    case SDL_TEXTINPUT: Keyboard::getInstance().insert(event.text.text); break;
    default: break;
    }
}

void Input::checkLostRelease()
{
    if (m_leftHeld && !(m_pressedButtons() & SDL_BUTTON_LMASK)) {
        m_leftHeld = false;
        m_nextPressUnheard = true;
    }
}

void Input::onMouseButton(const SDL_MouseButtonEvent& button)
{
    if (button.button != SDL_BUTTON_LEFT)
        return;
    const bool pressed = button.state == SDL_PRESSED;
    m_leftHeld = pressed;
    if (!pressed && std::exchange(m_nextPressUnheard, false))
        onMouse(TouchPhase::Began, button.x, button.y);
    else if (pressed)
        m_nextPressUnheard = false;
    onMouse(pressed ? TouchPhase::Began : TouchPhase::Ended, button.x, button.y);
}

void Input::onMouse(TouchPhase phase, int x, int y)
{
    touch(phase, MouseId, Vec2(x, y) / m_window.sizeInUnits().asVector());
}

void Input::onFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger)
{
    // A laptop's touch pad reports fingers too, but it is the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;

    auto place = std::ranges::find(m_fingers, finger.fingerId);
    if (place == m_fingers.end())
        place = std::find(m_fingers.begin(), m_fingers.end(), std::nullopt);
    if (place == m_fingers.end())
        place = m_fingers.emplace(place);
    *place = phase == TouchPhase::Ended ? std::nullopt : std::optional(finger.fingerId);
    touch(phase, FirstFingerId + static_cast<int>(place - m_fingers.begin()), {finger.x, finger.y});
}

void Input::touch(TouchPhase phase, int id, Vec2 place)
{
    const View& view = Director::getInstance().view();
    TouchDispatcher::getInstance().dispatch(phase, id, view.toDesign(place * view.frame.asVector()));
}

void Input::onLaneKey(const SDL_KeyboardEvent& key)
{
    const auto lane = static_cast<int>(std::ranges::find(LaneKeys, key.keysym.scancode) - LaneKeys.begin());
    if (lane == KeyLanes::Count || key.repeat)
        return;

    if (const auto held = m_heldLanes.extract(lane))
        TouchDispatcher::getInstance().dispatch(TouchPhase::Ended, lane, held.mapped());
    if (const auto point = key.state == SDL_PRESSED ? keyPoint(lane) : std::nullopt)
        TouchDispatcher::getInstance().dispatch(TouchPhase::Began, lane, m_heldLanes[lane] = *point);
}

void Input::onEditingKey(const SDL_Keysym& key)
{
    Keyboard& keyboard = Keyboard::getInstance();
    if (!keyboard.isOpen())
        return;
    if (key.sym == SDLK_BACKSPACE)
        keyboard.deleteBackward();
    else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER || key.sym == SDLK_ESCAPE)
        keyboard.close();
    else if (isPaste(key))
        keyboard.insert(std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get());
}

} // namespace qen
