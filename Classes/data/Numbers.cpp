#include "data/Numbers.h"

#include <fmt/core.h>

#include <sstream>

std::string floatToText(float value) {
  return fmt::format("{:g}", value);
}

int64_t textToInteger(const std::string& text) {
  // Leaves callers room to add, subtract and negate without overflow.
  constexpr int64_t LIMIT = int64_t{1} << 60;
  int64_t value = 0;
  std::istringstream stream(text);
  return stream >> value ? std::clamp(value, -LIMIT, LIMIT) : 0;
}
