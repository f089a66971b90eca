// Two actions of the game's own: a number that counts up, and a shake that grows.
#pragma once

#include "engine/action/Action.h"

namespace qen {

/// Runs on a label or digits, or on a node whose first child is one. It counts on from the number shown, by a whole
/// step each frame, and ends on the target.
namespace CountAction {

Action create(float seconds, int target);
/// `from` only sets the size of the step.
Action createWithTime(float seconds, int from, int target);

} // namespace CountAction

/// Jitters the node by up to `strength` points, more and more, and ends where it started.
namespace CustomShaky {

Action create(float seconds, float strength);
Action createWithStrength(float seconds, float strengthX, float strengthY);

} // namespace CustomShaky
} // namespace qen
