// The two gloves that show, in the tutorial battle, where and when a player would touch.
#pragma once

#include "battle/views/NoteField.h"

#include <array>

namespace qen {

class GuideHands : public Node {
public:
    void init() override;

    /// Sends a hand towards each note that is about to arrive, and moves both on.
    void follow(const NoteField& notes, double now, float holdTick, float dt);
    /// A note of that type was played, which may say who plays from here on.
    void onNotePlayed(RecordType type);

private:
    enum Side { Left, Right };

    struct Hand {
        void move(bool playsAlone, float dt);

        std::shared_ptr<Sprite> glove;
        /// A lane plus 1, or beside the screen.
        int target = 0;
        int rest = 0;
        /// Seconds until it presses, and for how long it then stays down.
        float timer = -2;
        float hold = -2;
    };

    void hint(Note& note, float timeLeft, float holdTick);

    std::array<Hand, 2> m_hands;
    /// The hand that plays every lane; without one, each plays its own two.
    std::optional<Side> m_soloist;
    std::vector<std::weak_ptr<Note>> m_hinted;
};

} // namespace qen
