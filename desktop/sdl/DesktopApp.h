// The game in a window, from its start until the player quits.
#pragma once

#include "desktop/sdl/Input.h"
#include "desktop/sdl/Mixer.h"
#include "desktop/sdl/Window.h"
#include "desktop/standalone/DesktopHost.h"
#include "desktop/standalone/LaunchOptions.h"
#include "desktop/standalone/SilentSpeaker.h"
#include "desktop/standalone/StandaloneGame.h"

#include <memory>

namespace qen {

class DesktopApp final : private DesktopHost {
public:
    /// Throws std::runtime_error, with a line for the player, when the game cannot start.
    explicit DesktopApp(const LaunchOptions& options);

    void run();

private:
    void openURL(const std::string& url) override;
    int getMinBufferSize() override;
    void setMusicVolume(float volume) override;

    void handle(const SDL_Event& event);
    void onWindowEvent(const SDL_WindowEvent& event);
    void frame();

    Window m_window;
    Input m_input;
    /// Null without an audio device; the silent speaker then keeps the battle's clock running.
    std::unique_ptr<Mixer> m_mixer;
    SilentSpeaker m_silentSpeaker;
    StandaloneGame m_game;
};

} // namespace qen
