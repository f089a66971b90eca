// The medals of the grades.
#pragma once

#include <fmt/format.h>

#include <string>

namespace qen {

constexpr int GradeS = 6;

/// From 1 (E) to 8 (SSS).
inline std::string gradePicture(int grade)
{
    return fmt::format("ui_layout_account/account_point_ui_img_{}.png", grade);
}

} // namespace qen
