// Thanks the player whose hero assisted in the fight, and offers to make a friend of a stranger.
#pragma once

#include "core/screen/GameLayer.h"

namespace qen {

class AssistEnd : public GameLayer {
protected:
    void onEnter() override;
    void onExit() override { removeAllChildren(); }

private:
    void onOK() const;
    static void onCancel();

    std::uint64_t m_assistantId = 0;
};

} // namespace qen
