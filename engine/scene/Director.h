// Runs the game frame by frame: delivers what other threads left, moves time on, changes scenes and draws.
#pragma once

#include "engine/io/Singleton.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

#include <mutex>

namespace qen {

class Director : public Singleton<Director> {
public:
    static constexpr float FrameInterval = 1.0F / 60;

    const View& view() const { return m_view; }
    /// The host's surface in pixels.
    void setFrameSize(Size pixels);
    /// The screen's density; one that is not above 0 is taken as the usual one.
    void setDotsPerInch(float dotsPerInch);

    /// Takes effect at the end of the next tick, or halfway through a fade over black. The old scene leaves without
    /// cleanup; a scene that replaces itself leaves and enters again.
    void replaceScene(std::shared_ptr<Scene> scene, float fadeSeconds = 0);
    const std::shared_ptr<Scene>& runningScene() const { return m_scene; }

    /// What a host calls for every frame: a tick by the monotonic clock, then a drawing.
    void runFrame();
    void tick(float dt);
    void draw();
    /// Gathers the frame's batches without handing them to GL.
    const Renderer& record();
    Image screenshot();

    /// Runs the task on the main thread at the next tick. The only call that other threads may make.
    void post(std::function<void()> task);

    /// While stopped, a tick only runs the posted tasks.
    void stopFrames();
    void startFrames();
    bool isStopped() const { return m_stopped; }
    /// Asks the host to quit.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    /// The GL context is a new one: textures and shaders are made again as they are drawn, and the GL state that
    /// drawing relies on is put back.
    void onContextLost();
    /// The GL state that drawing relies on, for a context that is new to the game.
    static void setGlDefaults();

private:
    void runPostedTasks();
    void changeScene(float dt);

    View m_view;
    Renderer m_renderer;
    std::shared_ptr<Scene> m_scene;
    std::shared_ptr<Scene> m_nextScene;
    /// How far the screen is faded to black, from 0 to 1, and by how much that changes a second.
    float m_darkness = 0;
    float m_fadeRate = 0;
    std::optional<double> m_lastFrameTime;
    bool m_stopped = false;
    bool m_ended = false;

    std::mutex m_postLock;
    std::vector<std::function<void()>> m_posted;
};

} // namespace qen
