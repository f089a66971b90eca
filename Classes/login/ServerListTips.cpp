/*
 * Lets the player pick an area from a long list that is fetched ten at a time. It is entered with
 * the total, the suggested area and the chosen one. Tapping a page makes selectPage request it;
 * onAreas then stores and sorts its areas, and selectRow fills the rows and updates m_chosenArea,
 * which onOK hands back. m_page is the page selected, m_shownPage the one last received, and the
 * two differ while a reply is awaited.
 */
#include "login/ServerListTips.h"

#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "core/platform/GamePlatform.h"
#include "data/InfoMap.h"
#include "login/Area.h"

#include <fmt/core.h>

#include <algorithm>

namespace qen {
namespace {

constexpr int PageSize = 10;
constexpr int MostAreas = 100'000;

/// A label that has a second look, named with a closing "2", for when its row is selected.
void setTwoLookText(Widget& row, const std::string& label, const std::string& text, bool selected)
{
    row.setText(label, text);
    row.setText(label + "2", text);
    row.show(label, !selected);
    row.show(label + "2", selected);
}

void showMarks(Widget& panel, const Area& area)
{
    panel.show("img_new", area.label == Area::Label::New);
    panel.show("img_prefer", area.label == Area::Label::Recommended);
    area.showState(panel);
}

/// The area's place in the whole list.
int indexOf(JsonView area)
{
    // Numbers count from 1: area 23 has index 22, hence page 2 and row 2. An area without a number
    // counts as the first.
    return std::max(Area(area).number, 1) - 1;
}

} // namespace

void ServerListTips::onEnter()
{
    m_total = std::clamp(enterArg()[0].asInt(), 0, MostAreas);
    m_chosenArea = enterArg()[2].asJson().value();
    // No page is -1, so that selectPage does not take page 0 for one already selected and skip its
    // request.
    m_page = m_shownPage = -1;
    m_firstPageShown = false;

    m_ui = content().add<Layout>("ui_layout_register_login/ui_layout_serverTips.json");
    m_ui->onTap("btn_close", [this] { closeTips(); });
    m_ui->onTap("btn_ok", [this] { onOK(); });
    for (int row = 0; row < PageSize; ++row)
        rowAt(row).onTap("btn_select", [this, row] { selectRow(row); });

    const Area suggested(enterArg()[1].asJson());
    Widget& top = m_ui->widget("Image_top/pnl_data");
    top.setText("lbl_num", text("login_server", suggested.number));
    top.setText("lbl_name", suggested.name);
    showMarks(top, suggested);

    m_pages = addList(*m_ui, {.panel = "pnl_allServer",
                              .row = "cell_allServer",
                              .empty = "",
                              .gap = 6,
                              .fill = [this](Widget& cell, int page) { showPageCell(cell, page); },
                              .tap = [this](int page) { selectPage(page); }});
    // Rounds up, so 23 areas make 3 pages and none make 0.
    m_pages->reload((m_total + PageSize - 1) / PageSize);
    // The index is held within the total: with 23 areas, number 40 leads to page 2. With no areas
    // it is page 0.
    const int chosenPage = std::min(indexOf(m_chosenArea), std::max(m_total - 1, 0)) / PageSize;
    m_pages->scrollToItem(chosenPage);
    selectPage(chosenPage);
}

void ServerListTips::selectPage(int page)
{
    if (page == m_page)
        return;
    // Marked before the reply, so the tap shows at once and a second tap on the same page sends
    // nothing.
    markPage(page);
    Request::get(areaQuery("info", fmt::format("&start={}&limit={}", page * PageSize, PageSize)) +
                 "&ctid=" + GamePlatform::getTestAreaID())
        .send(
            this, [this, page](const Reply& reply) { onAreas(page, reply); }, OwnCodes);
}

void ServerListTips::markPage(int page)
{
    m_page = page;
    m_pages->refresh();
    // The page is -1 when the very first request was refused, and then there is no range to name.
    m_ui->setText("Image_right/lbl_area", page < 0 ? "" : rangeText(page));
}

void ServerListTips::onAreas(int page, const Reply& reply)
{
    // A refusal of a page that the player has since left does not touch the newer selection.
    if (!reply.ok()) {
        // The rows still show the page before, which is selected again, so that a tap can ask for this one anew.
        if (page == m_page)
            markPage(m_shownPage);
        return toast(refusalText(reply.code()));
    }
    m_shownPage = page;
    m_areas = reply.data()["areas"].value();
    player().sort(m_areas, &DataManager::sortRuleForServerList);

    const int count = std::min(JsonView(m_areas).size(), PageSize);
    const int chosenRow = indexOf(m_chosenArea) % PageSize;
    // The first page to arrive selects the row of the area chosen before, or row 0 if the page is
    // too short for it. Later pages select their last row.
    if (m_firstPageShown)
        selectRow(count - 1);
    else
        selectRow(chosenRow < count ? chosenRow : 0);
    m_firstPageShown = true;
}

void ServerListTips::selectRow(int selected)
{
    const JsonView areas = m_areas;
    // A row without an area leaves the earlier choice as it was.
    if (areas[selected].isObject())
        m_chosenArea = areas[selected].value();

    // All ten rows are written each time: the old selection has to lose its look, and a page of 3
    // areas must hide the other 7 rows.
    for (int index = 0; index < PageSize; ++index) {
        Widget& row = rowAt(index);
        const Area area(areas[index]);
        row.setVisible(areas[index].isObject());
        row.show("img_select", index == selected);
        setTwoLookText(row, "lbl_area", text("login_server", area.number), index == selected);
        setTwoLookText(row, "lbl_name", area.name, index == selected);
        showMarks(row, area);
    }
}

void ServerListTips::showPageCell(Widget& cell, int page) const
{
    cell.show("img_select", page == m_page);
    setTwoLookText(cell, "lbl_area", rangeText(page), page == m_page);
}

std::string ServerListTips::rangeText(int page) const
{
    // Of 23 areas, page 0 reads 1 to 10 and page 2 reads 21 to 23.
    return text("login_serverfromto", page * PageSize + 1, std::min((page + 1) * PageSize, m_total));
}

Widget& ServerListTips::rowAt(int row) const
{
    return m_ui->widget(fmt::format("cell_server_{}", row));
}

void ServerListTips::closeTips()
{
    // Without a third element the login screen's onPopBack chooses no area, so the one it had
    // stays.
    close(Value::array(PopResultTips, PopResultClosed));
}

void ServerListTips::onOK()
{
    close(Value::array(PopResultTips, PopResultClosed, JsonObject{m_chosenArea}));
}

} // namespace qen
