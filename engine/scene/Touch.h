#pragma once

#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger, in screen points.
struct Touch {
  int id = 0;
  Vec2 position;
  Vec2 previous;
  Vec2 start;
  bool isKey = false;  // a key stands in for the finger
};

// Keys go by name: these, "Space", "Shift", a capital letter or a digit.
namespace keys {
inline constexpr std::string_view BACK = "Back";
inline constexpr std::string_view ENTER = "Enter";
inline constexpr std::string_view BACKSPACE = "Backspace";
inline constexpr std::string_view UP = "Up";
inline constexpr std::string_view DOWN = "Down";
inline constexpr std::string_view LEFT = "Left";
inline constexpr std::string_view RIGHT = "Right";
}  // namespace keys

}  // namespace engine
