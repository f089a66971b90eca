// The notice board: the area service's news, fetched once a session and shown as a scrolling column.
#pragma once

#include "core/Roles.h"
#include "engine/ui/Layout.h"

namespace qen {

class BoardLayer : public PopLayer, public CachesData {
public:
    void clearData() override { m_notice.clear(); }

protected:
    void onEnter() override;
    void onExit() override { removeAllChildren(); }

private:
    void showNotice();

    std::shared_ptr<Layout> m_ui;
    /// CSV rows of font size, alignment and marked-up text.
    std::string m_notice;
};

} // namespace qen
