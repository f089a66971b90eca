// The tutorial engine. It walks the player through two scripts, one that opens chapters as stages open and one as the
// hero levels up, and saves its place in each on the server. It is registered like a pop-up but never shown itself:
// it runs and hears touches off stage, and hangs its view into whichever scene is running.
#pragma once

#include "core/Roles.h"
#include "hub/guide/GuideSteps.h"

#include <optional>

namespace qen {

class GuideView;

class NewbieGuide : public GameLayer, public Guide {
public:
    void initGuide() override;
    void reset() override;
    void setStepId(int id, bool save) override { m_pointGuide.raiseTo(id, save); }
    void setStepIdEx(int id, bool save) override { m_levelGuide.raiseTo(id, save); }
    int stepId() const override { return m_pointGuide.id; }
    int stepIdEx() const override { return m_levelGuide.id; }
    bool goOn() override;
    void nextStep() override;
    bool isPlaying() const override { return m_current != nullptr; }

    bool takesTouchAt(Vec2 point) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void update(float dt) override;

private:
    struct Tutorial {
        void raiseTo(int newId, bool save);
        void closeChapter(int stepId) { raiseTo(GuideSteps::endOfChapter(stepId), true); }

        std::vector<GuideSteps> steps;
        int id = 0;
        bool savePending = false;
    };

    const GuideSteps& step() const { return m_current->steps[m_row]; }
    void addSteps() { m_pointGuide.steps = GuideSteps::load("GuideSteps.csv"); }
    void addStepsEx() { m_levelGuide.steps = GuideSteps::load("GuideStepsEx.csv"); }
    bool resume(Tutorial& tutorial);
    void showStep();
    void dismiss();
    void save(float dt);
    /// Only a reply that did not pass the check is tried again; a refusal by the server is final.
    void onSetHttpRequestCompleted(bool passedCheck);
    void attachView();
    bool isWaitingForTap() const;

    Tutorial m_pointGuide;
    Tutorial m_levelGuide;
    bool m_loaded = false;

    /// The tutorial whose step is shown, if any is.
    Tutorial* m_current = nullptr;
    std::size_t m_row = 0;
    std::shared_ptr<GuideView> m_view;
    float m_delayLeft = 0;
    bool m_tapBeganInside = false;
    bool m_advanceRequested = false;
    std::optional<float> m_retryIn;
};

} // namespace qen
