// What a player would see: finding widgets by name or text, telling where a tap would reach them, and listing them.
#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace qen::drive::Stage {

/// Every node that is drawn, from back to front.
std::vector<NodePtr> shownNodes();
/// The shown nodes that a NAME of docs/driver.md means: those of the frontmost screen first, in reading order.
std::vector<NodePtr> find(std::string_view name);
inline bool has(std::string_view name)
{
    return !find(name).empty();
}

/// Whether the node is a registered screen or a hosted layer.
bool isScreen(const NodePtr& node);
/// The names of all of those, shown or not.
std::vector<std::string> screenNames();

/// What is written on the node and on everything in it.
std::string textOf(const NodePtr& node);
/// The middle of the part of the node that can be seen.
Vec2 middleOf(const Node& node);
/// Whether a tap in its middle would get through to the node.
bool takesTap(const NodePtr& node);

/// The screens and their widgets, one a line.
std::string describe();

} // namespace qen::drive::Stage
