/*
 * Asks the server for the hero's view and builds the card when the reply comes, with the figures
 * from the local player and the effect values from the reply. listEffects walks the effect table
 * and adds a row for each type it lists. The bounds of the finished list are kept for
 * onTouchEnded.
 */
#include "growth/role/RoleDetailsTips.h"

#include "common_widget/MultiColoredTTF.h"
#include "common_widget/ScreenHelpers.h"
#include "core/GameManager.h"
#include "data/StaticData.h"
#include "engine/ui/ScrollPane.h"
#include "growth/Pieces.h"

#include <fmt/format.h>

namespace qen {
namespace {

/// The types below it are part of the five figures already.
constexpr int FirstListedEffect = 6;
constexpr int LastListedEffect = 38;
constexpr int IdleOpacity = 175;

void listEffects(ScrollPane& list, const Widget& pattern, JsonView values)
{
    // The first row takes the pattern's place and each later one goes a row lower: from 500 with
    // rows 40 high, they stand at 500, 460, 420. Skipped effects leave no gap.
    float y = pattern.position().y;
    for (const EffectDesc& effect : tables().m_effectDescMap) {
        if (effect.type < FirstListedEffect || effect.type > LastListedEffect || effect.usingType == 0)
            continue;
        const int value = values[std::to_string(effect.type)].asInt();
        const WidgetPtr line = pattern.clone();
        showMarkup(line->label("lbl_effect"), effect.format(effect.descColor, value));
        line->image("img_active").setPicture(value == 0 ? "ui/effect_off.png" : "ui/effect_on.png");
        line->setOpacity(value == 0 ? IdleOpacity : Opaque);
        line->setY(y);
        list.container().addChild(line);
        y -= line->size().height;
    }
    list.fitContent();
}

} // namespace

void RoleDetailsTips::onEnter()
{
    m_listArea = {};
    Request("player.view").param("id", player().attribute("id").asUInt64()).send(this, &RoleDetailsTips::onViewed);
}

void RoleDetailsTips::onViewed(const Reply& reply)
{
    const auto ui = content().add<Layout>("all_ui_layout_res/ui_layout_details_tips.json");
    for (const char* figure : FigureNames)
        ui->setText(fmt::format("ui_text_num_{}", figure), player().attribute(figure).asInt());

    ScrollPane& list = ui->scroll("scr_details");
    listEffects(list, ui->widget("row_effect"), reply.data()["effect"]);
    addMoreArrows(list);
    m_listArea = list.worldBounds();
}

void RoleDetailsTips::onTouchEnded(const Touch& touch)
{
    // Goes by where the touch began, so a drag that starts in the list and ends outside it does
    // not close the card.
    if (!m_listArea.contains(touch.start))
        close();
}

} // namespace qen
