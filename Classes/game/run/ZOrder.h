/*
 * Gives the layers of a run scene their z values in ascending order, where a higher value is drawn
 * over a lower one.
 */
#pragma once

// What lies over what among the children of a run scene.
namespace run::z {

inline constexpr int FAR_BACKDROP = -3000;
inline constexpr int BACK_PIECE = -2000;
// Lies under the middle backdrop but still over the back pieces.
inline constexpr int HIDDEN_HERO = -1900;
inline constexpr int MIDDLE_BACKDROP = -1000;
inline constexpr int CHUNK = 0;
// Shadow, hero and pet take neighbouring values, so the hero covers its shadow and the pet covers
// both.
inline constexpr int SHADOW = 999;
inline constexpr int HERO = 1000;
inline constexpr int PET = 1001;
inline constexpr int FLIERS = 1999;
inline constexpr int FRONT_PIECE = 2000;
inline constexpr int DARTS = 2999;
inline constexpr int FRONT_BACKDROP = 3000;
inline constexpr int WEATHER = 3010;
inline constexpr int SPEED_LINES = 9990;
inline constexpr int HUD = 10000;
inline constexpr int OVER_HUD = 10001;
inline constexpr int BANNER = 10100;
inline constexpr int OVER_BANNER = 10101;
inline constexpr int HINT = 10200;
inline constexpr int TIME_WARNING = 20000;
// Covers the HUD, banners and hints; the rules panel alone lies higher.
inline constexpr int HELP_PAGE = 99999;
inline constexpr int RULES_PANEL = 100002;

}  // namespace run::z
