#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

// The nearest value that an int can hold.
constexpr int saturated(int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int saturatedSum(int a, int b) {
  return saturated(int64_t{a} + b);
}

// The shortest form with at most six significant digits: "16", "1.1", "0.775".
std::string floatToText(float value);

// The decimal integer that the text starts with; 0 if there is none.
int64_t textToInteger(const std::string& text);
