// The questions and answers of "Help.csv", in three tabs of titled sections.
#pragma once

#include "common_widget/ScreenHelpers.h"
#include "hub/main/MainSceneLayer.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace qen {

class Layout;
class ListView;

struct HelpData {
    std::string title;
    std::string question;
    std::string answer;
    int answerLines = 0;
};

class HelpLayer : public MainSceneLayer {
private:
    using Section = std::vector<HelpData>;
    static constexpr int TabCount = 3;

    void onEnter() override;
    void onExit() override;

    void readHelp();
    void fitAnswers(const Label& answer);
    void showTab(int tab);
    const Section& section(int index) const;
    float sectionHeight(int index) const;
    void showSection(Widget& row, int index) const;

    std::shared_ptr<Layout> m_ui;
    std::shared_ptr<ListView> m_list;
    /// For each tab its sections, by their number.
    std::array<std::map<int, Section>, TabCount> m_help;
    int m_tab = 0;
    bool m_isRead = false;
};

} // namespace qen
