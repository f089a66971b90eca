// A game area as the area service describes it.
#pragma once

#include "engine/io/Json.h"

#include <string>

namespace qen {

class Widget;

struct Area {
    enum class State { Active, Full, Idle, Maintenance };
    enum class Label { None, New, Recommended };

    /// The JSON's "name" is the number, "#" and the name; without "#" it is all name.
    explicit Area(JsonView json);

    /// Of the four state images under `panel`, shows the one that applies.
    void showState(Widget& panel) const;

    int id = 0;
    int number = 0;
    std::string name;
    State state;
    Label label;
};

/// Whether the JSON is an area that can be entered, as every area of a sound reply is.
bool isArea(JsonView json);

/// The address of one of the area service's calls, such as "version".
std::string areaService(std::string_view call);
/// The same for a GET, with the session and the platform in its query.
std::string areaQuery(std::string_view call, std::string_view parameters = {});

} // namespace qen
