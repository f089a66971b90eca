/*
 * A tick runs the posted tasks, then the network, the scheduler and the scene change, in that
 * order; drawing then visits the running scene and lays black over it as dark as the fade has
 * come. A new scene waits beside the running one until the swap, and the fade's sign depends on
 * whether one is waiting.
 */
#include "engine/scene/Director.h"

#include "engine/action/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/Clock.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"

#include <utility>

namespace qen {

void Director::setFrameSize(Size pixels)
{
    // At least one pixel each way keeps the scale above zero, as other code divides by it.
    m_view.frame = {std::max(pixels.width, 1.0F), std::max(pixels.height, 1.0F)};
    TextureCache::getInstance().setPixelsPerPoint(m_view.pixelsPerPoint());
}

void Director::setDotsPerInch(float dotsPerInch)
{
    m_view.dotsPerInch = dotsPerInch > 0 ? dotsPerInch : View::UsualDotsPerInch;
}

void Director::replaceScene(std::shared_ptr<Scene> scene, float fadeSeconds)
{
    m_nextScene = std::move(scene);
    // Half the time darkens and half clears: 0.5 seconds give a rate of 4, so black is reached
    // after 0.25.
    m_fadeRate = fadeSeconds > 0 ? 2 / fadeSeconds : 0;
}

void Director::runFrame()
{
    const double now = Clock::monotonicSeconds();
    // Without an earlier time, at first or after startFrames(), the step is 0, so a pause is not
    // played as one long step.
    tick(static_cast<float>(now - std::exchange(m_lastFrameTime, now).value_or(now)));
    draw();
}

void Director::tick(float dt)
{
    runPostedTasks();
    if (m_stopped)
        return;
    HttpClient::getInstance().poll();
    Scheduler::getInstance().tick(dt);
    changeScene(dt);
}

void Director::changeScene(float dt)
{
    const float fade = m_nextScene ? m_fadeRate * dt : -m_fadeRate * dt;
    m_darkness = m_fadeRate > 0 ? std::clamp(m_darkness + fade, 0.0F, 1.0F) : 0;
    // Touches stay off from the first darkening until the new scene is fully clear.
    TouchDispatcher::getInstance().setEnabled(m_darkness == 0);
    if (!m_nextScene || (m_fadeRate > 0 && m_darkness < 1))
        return;

    // Both members are updated before the scenes are told, so a replaceScene() made from
    // exitStage() or enterStage() is kept for a later tick.
    if (const auto old = std::exchange(m_scene, std::exchange(m_nextScene, nullptr)))
        old->exitStage();
    m_scene->enterStage();
}

const Renderer& Director::record()
{
    TextureCache::getInstance().endFrame();
    m_renderer.begin(m_view);
    if (m_scene)
        m_scene->visit(m_renderer, {});
    m_renderer.fill(DesignArea, {.color = Black, .alpha = m_darkness});
    return m_renderer;
}

void Director::draw()
{
    record();
    m_renderer.submit();
}

Image Director::screenshot()
{
    record();
    // The first recording makes the cache load what the scene shows; after the wait, draw()
    // records again with full pictures in place of thumbnails.
    TextureCache::getInstance().finishReloading();
    draw();
    return m_renderer.readPixels();
}

void Director::post(std::function<void()> task)
{
    const std::lock_guard lock(m_postLock);
    m_posted.push_back(std::move(task));
}

void Director::runPostedTasks()
{
    std::unique_lock lock(m_postLock);
    // Taken out under the lock but run without it, so a task may itself call post(); that one runs
    // in the next tick.
    const auto tasks = std::exchange(m_posted, {});
    lock.unlock();
    for (const auto& task : tasks)
        task();
}

void Director::stopFrames()
{
    m_stopped = true;
    TouchDispatcher::getInstance().cancelAll();
}

void Director::startFrames()
{
    m_stopped = false;
    m_lastFrameTime.reset();
}

void Director::onContextLost()
{
    TextureCache::getInstance().onContextLost();
    Shader::onContextLost();
    setGlDefaults();
}

void Director::setGlDefaults()
{
    Renderer::setDefaultState();
}

} // namespace qen
