/*
 * Plays one dialogue out of a table that is parsed on first use and then kept, grouped by key.
 * Entering the layer shows the first line and each tap the next one; the tap after the last line
 * closes it, with a result chosen by the key's ending. The hero's name and portrait are filled in
 * as a line is shown, so the table itself keeps the placeholder.
 */
#include "battle/story/DialogLayer.h"

#include "common_widget/DialogueBox.h"
#include "core/GameManager.h"
#include "core/Utility.h"
#include "data/csv/Cells.h"
#include "data/csv/Csv.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"

namespace qen {
namespace {

/// Stands for the hero, as a portrait and in a line.
constexpr std::string_view Hero = "player";

/// The story and the tutorial battle's dialogues may come before the player's data has been loaded: they name the
/// hero by what the device remembers.
bool isBeforeTheHero(std::string_view key)
{
    return key == "00000000_0" || key == "60000000_0" || key == "60000000_1";
}

std::string heroName(std::string_view key)
{
    return isBeforeTheHero(key) ? Settings::getString("nickname") : player().attribute("nickname").asString();
}

std::string heroPortrait(std::string_view key)
{
    const int sex = isBeforeTheHero(key) ? Settings::getInt("sex") : player().attribute("sex").asInt();
    return sex == 0 ? "ui_layout_register_login/register_girl.png" : "ui_layout_register_login/register_boy.png";
}

} // namespace

const std::vector<DialogData>& DialogLayer::linesOf(const std::string& key)
{
    if (m_dialogues.empty()) {
        Utility::parseCSV(Files::writablePath("Dialogs.csv"), [this](const CsvRow& row) {
            if (row.number > 0)
                m_dialogues[std::string(row[0])].push_back(
                    {std::string(row[1]), std::string(row[2]), std::string(row[3]), toInt(row[4]) == 0});
        });
    }
    // An unknown key gets an empty entry here, which hasDialog() reports as no dialogue.
    return m_dialogues[key];
}

void DialogLayer::onEnter()
{
    if (!enterArg().isString())
        return close();
    if (!m_box)
        m_box = add<DialogueBox>();
    m_nextLine = 0;
    showNextLine();
}

bool DialogLayer::onTouchBegan(const Touch&)
{
    showNextLine();
    return true;
}

void DialogLayer::showNextLine()
{
    const std::string key = enterArg().asString();
    const std::vector<DialogData>& lines = linesOf(key);
    // A key without lines ends here too, as soon as the layer is entered.
    if (m_nextLine >= lines.size())
        return close(key.ends_with("_1") ? BattlePopCode::ClosingDialogueOver : BattlePopCode::OpeningDialogueOver);

    const DialogData& line = lines[m_nextLine++];
    // The flag decides only when both portraits are there. With one portrait its side speaks, and
    // with none the left side does.
    const bool leftSpeaks = line.rightPortrait.empty() || (line.leftSpeaks && !line.leftPortrait.empty());
    const std::string& portrait = leftSpeaks ? line.leftPortrait : line.rightPortrait;
    m_box->say(Utility::replaceSubString(line.text, Hero, heroName(key)),
               leftSpeaks ? DialogueBox::Side::Left : DialogueBox::Side::Right,
               portrait == Hero ? heroPortrait(key) : portrait);
}

} // namespace qen
