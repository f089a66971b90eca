// The medals of the grades.
#pragma once

#include <fmt/format.h>

#include <string>

namespace qen {

constexpr int GradeS = 6;
constexpr int GradeSSS = 8;

inline bool isGrade(int grade)
{
    return grade >= 1 && grade <= GradeSSS;
}

/// From 1 (E) to 8 (SSS); any other number has none.
inline std::string gradePicture(int grade)
{
    return isGrade(grade) ? fmt::format("ui_layout_account/account_point_ui_img_{}.png", grade) : "";
}

} // namespace qen
