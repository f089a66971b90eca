// What "GoodsSelectLayer" is opened for. Its argument is [GoodsSelectPurpose, parameter].
#pragma once

namespace qen {

enum class GoodsSelectPurpose {
    Strengthen = 111, ///< The parameter is the StrengthenPage.
    Suit = 112,       ///< The parameter is the SuitPage.
    Wear = 115,       ///< The parameter is a body position.
};

enum class StrengthenPage { LevelUp = 1, GradeUp = 2, Recast = 3 };
enum class SuitPage { Build = 1, Upgrade = 2, Dismantle = 3 };

} // namespace qen
