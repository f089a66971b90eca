/*
 * Reads the areas that the area service sends, shows their state, and builds the addresses for
 * that service's calls.
 */
#include "login/Area.h"

#include "core/GameManager.h"
#include "core/platform/GamePlatform.h"
#include "core/platform/LoginData.h"
#include "data/csv/Cells.h"
#include "engine/ui/Widget.h"

#include <fmt/core.h>

namespace qen {

Area::Area(JsonView json)
    : id(json["areaId"].asInt()), name(json["name"].asString()), state(static_cast<State>(json["state"].asInt())),
      label(static_cast<Label>(json["label"].asInt()))
{
    // "12#Dawn" gives number 12 and name "Dawn". The digits are read before the erase removes
    // them; without "#" the number stays 0.
    if (const std::size_t mark = name.find('#'); mark != std::string::npos) {
        number = toInt(name.substr(0, mark));
        name.erase(0, mark + 1);
    }
}

void Area::showState(Widget& panel) const
{
    panel.show("img_huoyue", state == State::Active);
    panel.show("img_baoman", state == State::Full);
    panel.show("img_kongxian", state == State::Idle);
    panel.show("img_weihu", state == State::Maintenance);
}

bool isArea(JsonView json)
{
    return json.isObject() && Area(json).id > 0;
}

std::string areaService(std::string_view call)
{
    return LoginData::getInstance().getData("area") + std::string(call);
}

std::string areaQuery(std::string_view call, std::string_view parameters)
{
    // The query opens with "?&", and extra parameters must bring their own leading "&", as
    // "&start=0&limit=10" does.
    return fmt::format("{}?&sid={}{}&platformId={}", areaService(call), game().sid(), parameters,
                       GamePlatform::getPlatformID());
}

} // namespace qen
