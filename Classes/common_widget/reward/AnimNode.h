// One floating gain: when its turn has come it pops up in the middle of the screen, rises and removes itself.
#pragma once

#include "engine/io/Json.h"
#include "engine/scene/Node.h"

namespace qen {

class AnimNode : public Node {
public:
    /// `turn` counts from 0.
    AnimNode(JsonView reward, int turn) : m_reward(reward.value()), m_turn(turn) {}
    void init() override;

private:
    void destroySelf() { removeFromParent(); }

    Json::Value m_reward;
    int m_turn;
};

} // namespace qen
