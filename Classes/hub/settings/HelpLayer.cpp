/*
 * The help is read from its table on the first visit and kept, sorted by tab and section, for
 * later ones. Choosing a tab reloads the list with that tab's sections, one to a row. The list
 * asks sectionHeight() for the room of a row and showSection() for its contents, and the two must
 * agree on how many lines an answer takes. fitAnswers() settles that number once, before the list
 * exists.
 */
#include "hub/settings/HelpLayer.h"

#include "common_widget/MultiColoredTTF.h"
#include "common_widget/list/ListView.h"
#include "core/Roles.h"
#include "data/csv/Cells.h"
#include "data/csv/Csv.h"
#include "engine/io/Files.h"
#include "engine/ui/Layout.h"

#include <utility>

namespace qen {
namespace {

// The order is that of the columns in "Help.csv".
enum Column { TabColumn, SectionColumn, TitleColumn, QuestionColumn, AnswerColumn, LinesColumn };

constexpr float TitleRoom = 50;
constexpr float LineRoom = 30;
constexpr float LineStep = 28;
constexpr float SectionMargin = 25;

float topMargin(int section)
{
    return section == 0 ? 36 : 0;
}

} // namespace

void HelpLayer::onEnter()
{
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_help.json", 1);
    // The texts outlive onExit(), so only the first visit reads and measures them. Measuring needs
    // the layout, which gives the answer's width and font size.
    if (!std::exchange(m_isRead, true)) {
        readHelp();
        fitAnswers(m_ui->widget("pnl_entry").label("lbl_answer"));
    }
    m_ui->onTap("ui_btn_return", [] { hub().replaceLayer("SettingLayer"); });
    m_list = addList(*m_ui, {.panel = "pnl_list",
                             .row = "pnl_section",
                             .lineHeight = [this](int index) { return sectionHeight(index); },
                             .fill = [this](Widget& row, int index) { showSection(row, index); }});
    // Comes after the list is made, because showTab() reloads it.
    TabRow(*m_ui, {"ui_btn_info", "ui_btn_trick", "ui_btn_strategy"}, [this](int tab) { showTab(tab); }).choose(0);
}

void HelpLayer::onExit()
{
    MainSceneLayer::onExit();
    removeAllChildren();
    m_list.reset();
    m_ui.reset();
}

void HelpLayer::readHelp()
{
    Utility::parseCSV(Files::writablePath("Help.csv"), [this](const CsvRow& row) {
        const int tab = toInt(row[TabColumn]);
        // Skips the heading row and rows for a tab outside 0 to 2, for which m_help has no place.
        if (row.number == 0 || tab < 0 || tab >= TabCount)
            return;
        m_help.at(tab)[toInt(row[SectionColumn])].push_back({std::string(row[TitleColumn]),
                                                             std::string(row[QuestionColumn]),
                                                             std::string(row[AnswerColumn]), toInt(row[LinesColumn])});
    });
}

void HelpLayer::fitAnswers(const Label& answer)
{
    // An answer takes at least the lines that the table gives it, and as many as its words need.
    const float size = answer.style().size;
    const auto measure = make<MultiColoredTTF>("a\na", size, Size{answer.box().width, size});
    // The difference between two lines and one. If "a\na" is 48 high at size 20, a line adds 28;
    // an answer 104 high then has 84 extra, which makes 1 + 3 = 4 lines.
    const float lineStep = measure->laidOutSize().height - size;
    for (auto& sections : m_help) {
        for (auto& [number, entries] : sections) {
            for (HelpData& entry : entries) {
                measure->setColoredString(entry.answer);
                const float extra = measure->laidOutSize().height - size;
                entry.answerLines = std::max(entry.answerLines, 1 + static_cast<int>(std::lround(extra / lineStep)));
            }
        }
    }
}

void HelpLayer::showTab(int tab)
{
    m_tab = tab;
    m_list->reload(std::ssize(m_help.at(tab)));
}

const HelpLayer::Section& HelpLayer::section(int index) const
{
    // The index is a position, not the section's number: of sections 2, 5 and 9, index 1 is
    // section 5. A section exists only once it has an entry, so front() has something to return.
    return std::next(m_help.at(m_tab).begin(), index)->second;
}

float HelpLayer::sectionHeight(int index) const
{
    // One line for the title, then one for each question and the lines of its answer. Answers of 2
    // and 3 lines make 1 + 3 + 4 = 8, so 8 * 30 + 25 = 265, and 36 more for the first section.
    int lines = 1;
    for (const HelpData& entry : section(index))
        lines += 1 + entry.answerLines;
    return LineRoom * static_cast<float>(lines) + SectionMargin + topMargin(index);
}

void HelpLayer::showSection(Widget& row, int index) const
{
    // The row has no height of its own, and lies across the middle of its cell.
    float top = sectionHeight(index) / 2 - topMargin(index);
    const auto addPart = [&](std::string_view name, float room) {
        // The layout's own panels serve as patterns and are copied for each part.
        WidgetPtr part = m_ui->widget(name).clone();
        part->setY(top);
        top -= room;
        row.addChild(part);
        return part;
    };

    // A row can be filled again for another section, whose parts would otherwise lie over the old
    // ones.
    row.removeAllChildren();
    addPart("pnl_title", TitleRoom)->setText("lbl_section", section(index).front().title);
    for (const HelpData& entry : section(index)) {
        const float answerRoom = LineStep * static_cast<float>(entry.answerLines);
        const WidgetPtr part = addPart("pnl_entry", LineStep + answerRoom);
        showMarkup(part->label("lbl_question"), entry.question);
        Label& answer = part->label("lbl_answer");
        answer.setBox({answer.box().width, answerRoom});
        showMarkup(answer, entry.answer);
    }
}

} // namespace qen
