// The widgets that the lists of worlds, maps and stages and the stage confirmation have in common.
#pragma once

#include "engine/ui/Layout.h"
#include "hub/stages/StageProgress.h"

namespace qen {

/// Binds the three mode tabs. `showMaps` gets the key "hard" or "activity", once that mode is open to the hero.
void bindModeTabs(Widget& ui, const std::function<void(const char* key)>& showMaps);
void showChosenMode(Widget& ui, FightEntryKind mode);

/// The tries left or, when there are none, how often more can be bought.
void showTries(Label& label, const Tries& tries);
/// What a fight costs, and its tries if the stage itself has a limit.
void showCosts(Widget& ui, const Tries& tries);
/// The tag of an elite or a boss.
void showMonsterType(Widget& ui, const Monster& monster);

std::string figurePicture(const Monster& monster);

/// Puts the drum of note speeds on "pnl_drum", to be turned by "ui_btn_speed".
void mountSpeedDrum(Widget& ui);

} // namespace qen
