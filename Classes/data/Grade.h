#pragma once

#include <array>
#include <string>

// The grades of heroes, pets and equipment, from the highest. They are both shown and compared.
inline const std::string GRADE_TOP = "特";
inline const std::string GRADE_FIRST = "一";
inline const std::string GRADE_SECOND = "二";
inline const std::string GRADE_THIRD = "三";

inline const std::array GRADES_ASCENDING = {GRADE_THIRD, GRADE_SECOND, GRADE_FIRST, GRADE_TOP};
