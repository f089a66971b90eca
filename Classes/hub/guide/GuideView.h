// What the guide draws over the running scene: Quaver with a line of text, and a frame with four arrows.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "hub/guide/GuideSteps.h"

#include <array>

namespace qen {

class DialogueBox;

class GuideView : public Layer {
public:
    void init() override;
    void updateAllInfo(const GuideSteps& step, const std::string& nickname);
    /// Sets the arrows bobbing again from their places; a move to another scene may have caught them halfway.
    void setArrowsAction();

    /// What the step points at, in the scene's points; empty while nothing is pointed at.
    Rect highlightOnScreen() const;
    /// All that each arrow reaches over while it bobs, in the scene's points: left, right, above and below; empty for
    /// an arrow that is not shown.
    std::array<Rect, 4> arrowReaches() const;

protected:
    void update(float dt) override;

private:
    void showClickBoard(const Rect& area);
    /// Quaver stands on the box's right corner, or on its left one where the right one would hide a text of the scene,
    /// or steps aside where both would.
    void keepFairyOffTexts();
    bool coversText(const Rect& area) const;
    Vec2 restingPlace(std::size_t arrow) const;
    /// In the guide's own points, which are the scene's.
    Rect reachOf(std::size_t arrow) const;

    std::shared_ptr<DialogueBox> m_dialogue;
    NodePtr m_pointer;
    std::shared_ptr<Sprite> m_board;
    std::array<std::shared_ptr<Sprite>, 4> m_arrows;
    Rect m_highlight;
    std::string m_line;
    /// Once the fairy has found its corner, it stays there for the rest of the step.
    bool m_fairyPlaced = false;
};

} // namespace qen
