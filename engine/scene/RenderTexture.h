// Draws nodes off screen, to read their pixels back.
#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace qen {

/// The area from (0, 0) to `size` of the node's parent with only that node in it, on transparent, a pixel to the point.
Image renderToImage(Node& node, Size size);

} // namespace qen
