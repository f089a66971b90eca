// The prizes of the charts by rank. The tower lists its prizes in the same pop-up.
#pragma once

#include "core/screen/GameLayer.h"

namespace qen {

class Layout;
class Widget;

class ActivityRankRuleTips : public Tips {
protected:
    void onEnter() override;
    void onExit() override;

    virtual int rowCount() const;
    virtual void showRow(Widget& row, int index) const;

    Layout& ui() const { return *m_ui; }

private:
    std::shared_ptr<Layout> m_ui;
};

} // namespace qen
