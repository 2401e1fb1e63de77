#pragma once

#include <string_view>

#include "engine/ui/Layout.h"

// The frame around one reward or prize: an icon over a line of text.
namespace prizeframe {

inline constexpr std::string_view LAYOUT = "ui/draw_kuang.json";
inline constexpr float WIDTH = 187;
inline constexpr engine::Vec2 ICON_PLACE{93.5f, 77.5f};

// Replaces what the frame shows. The caller places the icon.
void fill(const engine::ui::Layout& frame, std::string_view text, engine::Node* icon,
          bool topGrade);

}  // namespace prizeframe
