// The SVG files of one picture folder, taken apart into named elements, so that each picture is put together from
// just the elements that it uses and is baked again only when one of those changes.
#pragma once

#include "tools/bake/Job.h"

#include <map>

namespace qen::bake {

/// A drawing, gradient, filter or the like.
struct Element {
    fs::path file;
    std::string tag;
    /// The part of the plane that a drawing covers; empty when it has no "viewBox".
    std::string viewBox;
    std::string markup;
};

/// Elements by id.
using Sketchbook = std::map<std::string, Element>;

/// Reads every SVG file in and below `folder`. A file whose root has a "viewBox" is one drawing, named after the
/// file; any other is a collection of the elements directly under its root or its <defs>.
Sketchbook readSketchbook(const fs::path& folder);

/// `text` as it must be written inside markup.
std::string escapeMarkup(std::string_view text);

} // namespace qen::bake
