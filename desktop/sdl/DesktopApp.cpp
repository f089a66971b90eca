/*
 * Runs the game's main loop: pending SDL events are handled first, then the director either runs a
 * frame or, while stopped, only ticks between short naps. Window events switch the game between
 * foreground and background and adapt the pace to the display, and everything but the quit event
 * goes on to the input. Sound calls reach the mixer if there is one.
 */
#include "desktop/sdl/DesktopApp.h"

#include "app/AppDelegate.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"

namespace qen {

// Members are built in the order the header declares them: the window starts SDL before the input
// and mixer use it, and the game comes last, so it is also destroyed first.
DesktopApp::DesktopApp(const LaunchOptions& options)
    : DesktopHost(options.seed), m_window(options.size), m_input(m_window), m_mixer(Mixer::open()),
      m_game(options, *this)
{
}

void DesktopApp::run()
{
    constexpr int BackgroundNapMs = 100;
    Director& director = Director::getInstance();
    AppDelegate::onSurfaceCreated(m_window.sizeInPixels());

    while (!director.hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        if (director.isStopped()) {
            director.tick(0);
            // With a null event SDL leaves what woke it in the queue, so the poll above still
            // handles it.
            SDL_WaitEventTimeout(nullptr, BackgroundNapMs);
        } else {
            frame();
        }
    }
}

void DesktopApp::frame()
{
    // One effect is decoded per frame, which spreads the loading over the first frames.
    if (m_mixer)
        m_mixer->warmUp();
    else
        m_silentSpeaker.pull();
    Director::getInstance().setFrameSize(m_window.sizeInPixels());
    Director::getInstance().runFrame();
    m_window.present();
}

void DesktopApp::handle(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        return Director::getInstance().end();
    if (event.type == SDL_WINDOWEVENT)
        onWindowEvent(event.window);
    m_input.handle(event);
}

void DesktopApp::onWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: m_game.setInForeground(false); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: m_game.setInForeground(true); break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: m_window.matchDisplay(); break;
    default: break;
    }
}

void DesktopApp::openURL(const std::string& url)
{
    DesktopHost::openURL(url);
    // The address comes from the server, and the desktop would open a local file or start a program just as readily.
    const bool isWebAddress = url.starts_with("http://") || url.starts_with("https://");
    // An address that fails the test never reaches SDL, and both failures end in the same warning.
    if (!isWebAddress || SDL_OpenURL(url.c_str()) != 0)
        Log::warning("the address was not opened");
}

int DesktopApp::getMinBufferSize()
{
    return m_mixer ? Mixer::queuedValues() : DesktopHost::getMinBufferSize();
}

void DesktopApp::setMusicVolume(float volume)
{
    if (m_mixer)
        m_mixer->setSongVolume(volume);
}

} // namespace qen
