/*
 * Fits a card to its text: the label is filled first, since only then does its height tell how far
 * the rest must move.
 */
#include "growth/tips/CardParts.h"

#include "common_widget/MultiColoredTTF.h"

namespace qen {

void showDescription(Widget& card, Label& label, const std::string& description)
{
    constexpr float OneLine = 20;
    showMarkup(label, description);
    // A label 60 high gives 40, by which the frames grow and the foot sinks.
    const float growth = label.size().height - OneLine;
    for (const char* name : {"ui_img_bg", "ui_img_bg_n"}) {
        if (Node* frame = card.find(name))
            frame->setSize({frame->size().width, frame->size().height + growth});
    }
    Node& foot = card.node("ui_move_item");
    foot.setY(foot.position().y - growth);
}

void offer(Widget& card, std::string_view button, bool offered, Widget::Callback action)
{
    card.show(button, offered);
    card.onTap(button, std::move(action));
}

} // namespace qen
