// Asks which quality of equipment to sell all at once, and closes with a BatchSellChoice.
#pragma once

#include "core/screen/GameLayer.h"

#include <optional>

namespace qen {

enum class BatchSellChoice { Blue = 1001, Green = 1002, White = 1003, Closed = 1004 };

std::optional<int> qualityToSell(BatchSellChoice choice);

class PopSaleLayer : public PopLayer {
private:
    void onEnter() override;
    void onExit() override { removeAllChildren(); }

    void closeIfConfirmed(BatchSellChoice choice, std::string_view questionKey);
};

} // namespace qen
