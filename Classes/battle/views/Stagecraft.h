// What the battle's views share: places on the stage, the folder of their pictures, and waiting for an armature's cue.
#pragma once

#include "engine/anim/Armature.h"

#include <fmt/format.h>

namespace qen {

using Callback = std::function<void()>;

/// The middle of the monster, and where the hero's buffs and heals are shown.
inline const Vec2 MonsterSpot{320, 672};
inline const Vec2 HeroSpot{320, 250};

/// In bonus rounds the lanes and notes turn to gold.
enum class LaneLook { Normal = 0, Bonus = 1 };

/// The full name of one of the battle's own pictures.
template <typename... Args>
std::string battlePicture(fmt::format_string<Args...> name, Args&&... args)
{
    return "ui_layout_gamescene/" + fmt::format(name, std::forward<Args>(args)...) + ".png";
}

/// What the names of a look's pictures end in.
constexpr const char* suffixOf(LaneLook look)
{
    return look == LaneLook::Bonus ? "_b" : "";
}

/// Where a lane's hits are shown.
Vec2 footOf(int lane);
/// The number in the names of a lane's pictures.
int pictureIndexOf(int lane);
/// Some point on the monster's body.
Vec2 pointOnMonster();
/// Where the number of a blow that landed there is shown: beside the monster, on that side, not over its face.
Vec2 besideMonster(Vec2 blow);
/// Where the number of the hero's skill's hit of that index is shown: under the monster's stage, clear of the skill.
Vec2 skillNumberSpot(int hit);

/// Calls back once: at the frame event `cue`, or at the end of a movement that lacks it, so that a battle never waits
/// in vain. All other frame events go to `onAnimEvent`.
void onCue(Armature& armature, std::string cue, Callback callback, Armature::EventHandler onAnimEvent = {});

/// Jolts the node so many times by up to `strength` points, and leaves it at `rest`.
void shake(Node& node, Vec2 rest, int times, int strength);

} // namespace qen
