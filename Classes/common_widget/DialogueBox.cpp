/*
 * Adds a marked-up text line to the dialogue layout and switches between the two portraits. init
 * must have run before say, because it creates the line that say fills.
 */
#include "common_widget/DialogueBox.h"

#include "common_widget/MultiColoredTTF.h"

namespace qen {
namespace {

constexpr float FontSize = 24;
constexpr Size TextBox{580, 160};
constexpr int TextZ = 10;
const Vec2 TextPosition{32, 105};

} // namespace

void DialogueBox::init()
{
    Layout::init();
    setTouchEnabled(false);
    playTimeline("wait");
    m_line = make<MultiColoredTTF>("", FontSize, TextBox);
    m_line->setName("lbl_line");
    m_line->setPosition(TextPosition);
    addChild(m_line, TextZ);
}

void DialogueBox::say(std::string line, Side side, std::string_view portrait)
{
    m_line->setColoredString(std::move(line));
    ImageWidget& speaker = image(side == Side::Left ? "ui_img_left" : "ui_img_right");
    // Must be asked before the picture and visibility change below. As the other side is hidden
    // each time, a speaker who returns after the other one pops in again, while one who simply
    // goes on talking does not.
    const bool isNewSpeaker = !speaker.isVisible() || speaker.picture().name != portrait;
    hide(side == Side::Left ? "ui_img_right" : "ui_img_left");
    speaker.setPicture(portrait);
    speaker.setVisible(!portrait.empty());
    if (isNewSpeaker) {
        speaker.setScale(0.9F);
        speaker.runAction(scaleTo(0.2F, 1).eased(Ease::backOut), "enter");
    }
}

} // namespace qen
