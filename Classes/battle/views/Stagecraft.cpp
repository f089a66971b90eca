#include "battle/views/Stagecraft.h"

#include "battle/rules/Lanes.h"

#include <cstdlib>
#include <utility>

namespace qen {
namespace {

float randomBelow(int limit)
{
    return static_cast<float>(lrand48() % limit);
}

} // namespace

Vec2 footOf(int lane)
{
    return {Lanes::getNotePosX(lane, Lanes::FootY), Lanes::FootY};
}

int pictureIndexOf(int lane)
{
    return Lanes::isMagic(lane) ? 3 : 2;
}

Vec2 pointOnMonster()
{
    return MonsterSpot + Vec2{randomBelow(200) - 100, randomBelow(100) - 40};
}

Vec2 besideMonster(Vec2 blow)
{
    constexpr float Aside = 165;
    constexpr float Above = 55;
    return {MonsterSpot.x + (blow.x >= MonsterSpot.x ? Aside : -Aside), blow.y + Above};
}

Vec2 skillNumberSpot(int hit)
{
    // A skill fills the monster's whole stage with its bolts, rings and flashes, and the lanes below rest while it
    // plays: its numbers fall there, right and left by turns, a row lower every other hit, with a slot for every hit
    // that can still be seen when the next comes.
    constexpr Vec2 FirstSlot{395, 360};
    constexpr float ColumnGap = 150;
    constexpr float RowGap = 50;
    constexpr int Rows = 5;
    return FirstSlot + Vec2{-static_cast<float>(hit % 2) * ColumnGap, -static_cast<float>(hit / 2 % Rows) * RowGap};
}

void onCue(Armature& armature, std::string cue, Callback callback, Armature::EventHandler onAnimEvent)
{
    const auto once = [waiting = std::make_shared<Callback>(std::move(callback))] {
        if (const Callback run = std::exchange(*waiting, nullptr))
            run();
    };
    armature.onComplete([once](Armature&) { once(); });
    armature.onFrameEvent(
        [once, cue = std::move(cue), onAnimEvent = std::move(onAnimEvent)](Armature& self, const auto& event) {
            if (event.name == cue)
                once();
            else if (onAnimEvent)
                onAnimEvent(self, event);
        });
}

void shake(Node& node, Vec2 rest, int times, int strength)
{
    constexpr float JoltTime = 0.03F;
    std::vector<Action> jolts;
    for (int left = times; left > 0; --left) {
        const Vec2 jolt = Vec2{randomBelow(2 * strength + 1), randomBelow(2 * strength + 1)} - Vec2(strength);
        jolts.push_back(moveTo(JoltTime, rest + jolt * (static_cast<float>(left) / static_cast<float>(times))));
    }
    jolts.push_back(moveTo(JoltTime, rest));
    node.runAction(sequence(std::move(jolts)), "shake");
}

} // namespace qen
