#pragma once

#include <string_view>

namespace run {

// A HUD's layout file, and the tags of the widgets that every kind of HUD may have.
struct HudLayout {
  static constexpr int NONE = -1;

  std::string_view file;
  std::string_view nodeName;
  int pauseButton;
  int jumpButton = NONE;
  int ropeButton = NONE;
  int pointsLabel;
  int metresLabel;
  int ticketsLabel = NONE;
  int gaugePanel = NONE;
  int gaugeBar = NONE;
};

namespace hud {

inline constexpr HudLayout CLASSIC_LAYOUT{.file = "ui/game_ui_1.json",
                                          .nodeName = "ui",
                                          .pauseButton = 14704,
                                          .jumpButton = 14701,
                                          .ropeButton = 14694,
                                          .pointsLabel = 14717,
                                          .metresLabel = 14709,
                                          .ticketsLabel = 14725,
                                          .gaugePanel = 14726,
                                          .gaugeBar = 14731};

// The same file, with the speed gauge in place of the fever gauge.
inline constexpr HudLayout EXTREME_LAYOUT = [] {
  HudLayout layout = CLASSIC_LAYOUT;
  layout.gaugePanel = 87198;
  layout.gaugeBar = 87199;
  return layout;
}();

inline constexpr HudLayout TREASURE_LAYOUT{.file = "ui/game_ui_2.json",
                                           .nodeName = "ui",
                                           .pauseButton = 14704,
                                           .pointsLabel = 14717,
                                           .metresLabel = 14709,
                                           .ticketsLabel = 14725};

inline constexpr HudLayout TUTORIAL_LAYOUT{.file = "ui/Game_UI_3.json",
                                           .nodeName = "MENU",
                                           .pauseButton = 5,
                                           .jumpButton = 156,
                                           .ropeButton = 154,
                                           .pointsLabel = 44,
                                           .metresLabel = 20,
                                           .gaugePanel = 11,
                                           .gaugeBar = 14};

// Widgets that more than one piece touches. All other tags stand beside the piece that uses them.
inline constexpr int FLY_BUTTON = 14692;
inline constexpr int SUPER_FLIGHT_BUTTON = 14733;
inline constexpr int SUPER_ESCALATOR_BUTTON = 14737;
inline constexpr int SUPER_FLIGHT_STOCK = 14739;
inline constexpr int SUPER_ESCALATOR_STOCK = 14741;
inline constexpr int CLOCK_PANEL = 22197;

}  // namespace hud
}  // namespace run
