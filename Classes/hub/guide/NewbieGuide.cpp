/*
 * Runs two tutorials, one step at a time, over whatever scene is current. goOn finds the step to
 * resume, the point tutorial before the level one, and showStep puts it up. A touch only leaves a
 * request, which update carries out through nextStep once the network is idle. Progress is raised
 * in memory at once and sent by save, which tries again after a failure. initGuide has to come
 * first, as it loads the steps and signs up for touches and frames.
 */
#include "hub/guide/NewbieGuide.h"

#include "core/GameManager.h"
#include "core/Request.h"
#include "core/screen/SceneManager.h"
#include "engine/action/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/Settings.h"
#include "hub/guide/GuideView.h"

#include <algorithm>
#include <utility>

namespace qen {
namespace {

constexpr int TouchPriority = -200;
/// Above the pop-ups, below the connecting overlay.
constexpr int ViewLevel = 41;
constexpr float SaveRetryTime = 3;
/// A delay is meant to let an animation finish, so a hitch must not use it up.
constexpr float LongestFrame = 0.03F;
constexpr int LastStepAtSlowestSpeed = 198;
constexpr int FirstStepWithPlayerData = 200;

/// An alert is the player's to answer: the guide steps aside for it.
bool isAlertOpen()
{
    return std::ranges::any_of(std::array{"AlertDialogLayer", "SystemDialogLayer"}, [](const char* name) {
        const auto alert = scenes().getRegisterScene(name);
        return alert && alert->isOnStage();
    });
}

} // namespace

void NewbieGuide::Tutorial::raiseTo(int newId, bool save)
{
    // Progress never goes back: at 150, a call with 120 changes nothing. An equal id passes and
    // takes over the save flag.
    if (newId < id)
        return;
    id = newId;
    savePending = save;
}

void NewbieGuide::initGuide()
{
    reset();
    addSteps();
    addStepsEx();
    // Signing up happens once; a later call only starts afresh with newly loaded steps.
    if (std::exchange(m_loaded, true))
        return;
    TouchDispatcher::getInstance().add(share(*this), TouchPriority);
    Scheduler::getInstance().everyFrame(*this, [this](float dt) { update(dt); });
}

void NewbieGuide::reset()
{
    dismiss();
    // A retry still running would mark both tutorials for saving and send the ids cleared below.
    m_retryIn.reset();
    for (Tutorial* tutorial : {&m_pointGuide, &m_levelGuide}) {
        tutorial->id = 0;
        tutorial->savePending = false;
    }
}

bool NewbieGuide::goOn()
{
    if (m_levelGuide.id <= LastStepAtSlowestSpeed)
        Settings::setInt("speed4Combat", 1);
    // The level tutorial gets its turn only when the point tutorial has nothing to resume.
    if (resume(m_pointGuide) || resume(m_levelGuide))
        return true;
    dismiss();
    return false;
}

bool NewbieGuide::resume(Tutorial& tutorial)
{
    // An id such as 199 marks a finished chapter, so there is nothing to show.
    if (GuideSteps::endsChapter(tutorial.id))
        return false;
    const auto row = std::ranges::find(tutorial.steps, tutorial.id, &GuideSteps::id);
    // An id without a row cannot be shown, so its chapter is closed rather than looked for again
    // each time.
    if (row == tutorial.steps.end()) {
        tutorial.closeChapter(tutorial.id);
        return false;
    }
    m_current = &tutorial;
    m_row = static_cast<std::size_t>(row - tutorial.steps.begin());
    showStep();
    return true;
}

void NewbieGuide::nextStep()
{
    if (!m_current)
        return;
    // A copy, because moving on changes the row and perhaps the tutorial that step() reads, while
    // the old step is still needed for the tap.
    const GuideSteps left = step();
    // Goes on only within the chapter: after 105 comes 106, whereas 199 or 201 closes it.
    if (++m_row < m_current->steps.size() && step().id < GuideSteps::endOfChapter(left.id)) {
        showStep();
    } else {
        m_current->closeChapter(left.id);
        // Before the tap, so that the screen it opens knows whether the other tutorial goes on.
        goOn();
    }

    // The guide kept the player's tap to itself, so the control below gets one now, at the
    // highlight's centre. onTouchBegan lets replayed touches through.
    if (left.kind == GuideSteps::Kind::TapHighlight)
        TouchDispatcher::getInstance().replayTap(left.highlight.center());
}

void NewbieGuide::showStep()
{
    if (step().saveTo > 0)
        m_current->raiseTo(step().saveTo, true);
    m_delayLeft = step().delay;
    // Whatever was tapped during the last step must not end this one.
    m_tapBeganInside = m_advanceRequested = false;

    if (!m_view)
        m_view = make<GuideView>();
    // Stays hidden until update has counted the delay down.
    m_view->setVisible(false);
    // Below step 200 the player data may have no nickname yet, and the one in the settings is
    // used.
    m_view->updateAllInfo(step(), step().id < FirstStepWithPlayerData && player().attribute("nickname").isNull()
                                      ? Settings::getString("nickname")
                                      : player().attribute("nickname").asString());
}

void NewbieGuide::dismiss()
{
    // update and the touch handlers take a null here to mean that no step is on, and so leave the
    // view alone.
    m_current = nullptr;
    if (const auto view = std::exchange(m_view, nullptr))
        view->removeFromParent();
}

void NewbieGuide::update(float dt)
{
    // While a request is under way, delays, saves and pending advances all wait.
    if (game().netState() != NetStateIdle)
        return;
    // Comes before the check for a step, since a chapter's end may still have to be sent when none
    // is on.
    save(dt);
    if (!m_current)
        return;
    // Returns at once, because nextStep may have dismissed the view that the lines below use.
    if (std::exchange(m_advanceRequested, false))
        return nextStep();

    // A hitch of half a second counts as 0.03.
    m_delayLeft -= std::min(dt, LongestFrame);
    m_view->setVisible(m_delayLeft <= 0 && !isAlertOpen());
    attachView();
}

void NewbieGuide::attachView()
{
    // Follows the player into a new scene, and does nothing while the scene stays the same.
    if (const auto& scene = scenes().getCurSceneMgr(); scene && m_view->parent() != scene) {
        scene->addChild(m_view, ViewLevel, ViewLevel);
        m_view->setArrowsAction();
    }
}

void NewbieGuide::save(float dt)
{
    // Which id failed is not remembered, so both are sent again.
    if (m_retryIn && (*m_retryIn -= dt) <= 0) {
        m_retryIn.reset();
        m_pointGuide.savePending = m_levelGuide.savePending = true;
    }
    if (!m_pointGuide.savePending && !m_levelGuide.savePending)
        return;

    Request request("guide.set");
    // The flag is cleared on sending, not on the reply, so that progress made in between sets it
    // again and gets a request of its own.
    if (std::exchange(m_pointGuide.savePending, false))
        request.param("point", m_pointGuide.id);
    if (std::exchange(m_levelGuide.savePending, false))
        request.param("level", m_levelGuide.id);
    request.paramsFirst()
        .silent()
        .onFailure([this](const Reply&) { onSetHttpRequestCompleted(false); })
        .send(
            this, [this](const Reply&) { onSetHttpRequestCompleted(true); }, OwnCodes);
}

void NewbieGuide::onSetHttpRequestCompleted(bool passedCheck)
{
    if (!passedCheck)
        m_retryIn = SaveRetryTime;
}

bool NewbieGuide::isWaitingForTap() const
{
    return m_current && m_delayLeft <= 0 && game().netState() == NetStateIdle;
}

// Does not look at the delay or the place: a tap step swallows touches outside its highlight too,
// and a speech those that come too early.
bool NewbieGuide::takesTouchAt(Vec2) const
{
    if (!m_current || game().netState() == NetStateFailed || isAlertOpen())
        return false;
    return step().kind == GuideSteps::Kind::TapHighlight || step().endsOnAnyTap();
}

bool NewbieGuide::onTouchBegan(const Touch& touch)
{
    if (touch.replayed || !takesTouchAt(touch.position))
        return false;
    // The touch has to begin inside the highlight after the delay; onTouchEnded then asks that it
    // end there as well.
    m_tapBeganInside =
        step().kind == GuideSteps::Kind::TapHighlight && isWaitingForTap() && step().highlight.contains(touch.position);
    return true;
}

void NewbieGuide::onTouchEnded(const Touch& touch)
{
    // Used up by this lift, so it cannot count for another finger.
    const bool beganInside = std::exchange(m_tapBeganInside, false);
    if (!m_current)
        return;
    // A speech ends with any finger lifted once it has been on long enough, however long the finger rested.
    if (beganInside ? step().highlight.contains(touch.position) : step().endsOnAnyTap() && m_delayLeft <= 0)
        m_advanceRequested = true;
}

} // namespace qen
