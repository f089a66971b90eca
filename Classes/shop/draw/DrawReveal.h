// The show of one draw: the capsule machine waits, rattles and drops a capsule, which bursts into the prizes.
// Removing the node ends the show and takes everything of it along.
#pragma once

#include "common_widget/item/IconNode.h"
#include "engine/anim/Armature.h"

namespace qen {

class DrawReveal : public Node {
public:
    /// The ten prizes gather round `ringCenter`.
    explicit DrawReveal(Vec2 ringCenter) : m_ringCenter(ringCenter) {}
    void init() override;

    /// `onShown` runs when the prizes are out and the player may act again.
    void play(JsonView rewards, bool isTen, std::function<void()> onShown);

private:
    struct Prize {
        NodePtr holder;
        IconPtr icon;
    };

    std::shared_ptr<Armature> addAnim(std::string_view movement);
    void addParticle();
    void onMovementEvent(Armature& machine);
    void call_startShowIcon();
    /// The burst behind a single prize stays; that behind ten prizes goes once it has played.
    void call_runAnim3_one();
    void call_runAnim3();
    void showOne();
    void showTen();
    void call_showTenMore();
    static void call_runAnim5(const Prize& prize);

    Vec2 m_ringCenter;
    Json::Value m_rewards;
    bool m_isTen = false;
    std::function<void()> m_onShown;

    std::shared_ptr<Armature> m_machine;
    NodePtr m_confetti;
    std::vector<Prize> m_prizes;
};

} // namespace qen
