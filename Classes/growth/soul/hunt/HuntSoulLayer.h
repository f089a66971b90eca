// Hunting soul stones, once or ten times, and jumping to a richer ground. The server decides every outcome; this screen
// plays it out, one request and its animation at a time.
#pragma once

#include "common_widget/list/ListView.h"
#include "core/Request.h"
#include "growth/soul/SoulScreen.h"
#include "growth/soul/hunt/HuntCarousel.h"

#include <optional>

namespace qen {

class HuntSoulLayer : public SoulScreen {
public:
    void onPopBack(const Value& result) override;

private:
    void onEnter() override;
    void onExit() override;

    void resetData();
    void showStones(int count);
    void setHuntingAllowed(bool allowed);
    /// Tells the player what is missing, if anything is.
    /// What keeps the hero from a hunt for so many coins: the text of a tap's toast, and the button's word or two.
    struct HuntObstacle {
        std::string_view toast;
        std::string_view label;
    };
    static HuntObstacle huntObstacle(int coins);
    bool canAfford(int coins) const;
    /// What cannot be done now is greyed and says why; a tap still explains.
    void showButtons();
    void send(Request request, void (HuntSoulLayer::*onSuccess)(JsonView data));
    void onRefused();

    void onHunt();
    void onHunted(JsonView data);
    void releaseSoul();
    void flyToGrid(Node& soul);
    Vec2 placeOfLastStone() const;
    void land(Vec2 place);

    void onHuntTen();
    void onHuntedTen(JsonView data);

    void onJump();
    void onJumped(JsonView data);
    void giveRuneBack();

    void playEffect(std::string_view movement, Vec2 place, std::function<void()> onEnd);

    HuntCarousel m_carousel;
    std::shared_ptr<ListView> m_grid;
    NodePtr m_idle;
    Json::Value m_stones;
    /// So many of them have landed in the grid.
    int m_landed = 0;
    int m_position = 0;
    bool m_canHunt = true;
    /// While a jump is waiting for its answer, the runes that the hero had before it.
    std::optional<int> m_runesBeforeJump;
};

} // namespace qen
