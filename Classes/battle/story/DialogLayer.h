// Shows a dialogue of "Dialogs.csv", a line for each tap. It is opened with the dialogue's key, a stage's code with
// "_0" before the fight or "_1" after the win, and closes with 100 plus that digit.
#pragma once

#include "core/BattleArgs.h"
#include "core/screen/GameLayer.h"

#include <map>

namespace qen {

class DialogueBox;

struct DialogData {
    std::string leftPortrait;
    std::string rightPortrait;
    std::string text;
    bool leftSpeaks = true;
};

class DialogLayer : public PopLayer, public DialogueSource {
public:
    bool hasDialog(const std::string& key) override { return !linesOf(key).empty(); }

    bool onTouchBegan(const Touch&) override;

protected:
    void onEnter() override;

private:
    const std::vector<DialogData>& linesOf(const std::string& key);
    void showNextLine();

    std::map<std::string, std::vector<DialogData>> m_dialogues;
    std::shared_ptr<DialogueBox> m_box;
    std::size_t m_nextLine = 0;
};

} // namespace qen
