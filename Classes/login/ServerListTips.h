// The list of game areas, ten to a page. It is opened with [number of areas, suggested area, chosen area], and its OK
// button closes it with [PopResultTips, PopResultClosed, chosen area].
#pragma once

#include "common_widget/list/ListView.h"
#include "core/Request.h"
#include "core/screen/GameLayer.h"
#include "engine/ui/Layout.h"

namespace qen {

class ServerListTips : public Tips {
protected:
    void onEnter() override;

private:
    void selectPage(int page);
    void onAreas(int page, const Reply& reply);
    /// Selects the page, titles the list with it and draws the page cells again.
    void markPage(int page);
    void selectRow(int row);
    void showPageCell(Widget& cell, int page) const;
    std::string rangeText(int page) const;
    Widget& rowAt(int row) const;
    void closeTips();
    void onOK();

    std::shared_ptr<Layout> m_ui;
    std::shared_ptr<ListView> m_pages;
    int m_total = 0;
    int m_page = -1;
    /// The page whose areas the rows show.
    int m_shownPage = -1;
    bool m_firstPageShown = false;
    Json::Value m_areas;
    Json::Value m_chosenArea;
};

} // namespace qen
