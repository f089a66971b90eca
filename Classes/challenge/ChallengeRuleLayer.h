// The rules pop-up of the tower, the soul hunt and the suits. Its argument is the name of a table in the writable
// directory whose rows, after one header row, are: text in colour markup, font size, spacing after the line.
#pragma once

#include "common_widget/list/TableViewData.h"
#include "core/screen/GameLayer.h"

namespace qen {

class ChallengeRuleLayer : public Tips {
private:
    void onEnter() override;
    void onExit() override;

    void layOut(const std::string& file);

    /// One cell, which holds all lines.
    TableViewData m_source;
};

} // namespace qen
