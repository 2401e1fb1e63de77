/*
 * Holds the scenery sets as plain data, which Backdrop turns into sprites. In most rows the wrap
 * limit is minus half the spacing, so a centred picture as wide as its spacing wraps just as it
 * has left the screen: 612 goes with -306. The optional values after the limit are slope, third
 * image and random return. Backdrop keeps pointers to the rows, so the sets have to stay alive and
 * unchanged.
 */
#include "game/run/BackdropSets.h"

#include <array>

namespace run {
namespace {

using enum BackdropRow::Layer;

// clang-format off
// layer, z, image, count, first, spacing, scale, speed, wrap limit
constexpr BackdropRow FOREGROUND =
    {FRONT,  0, "background/background_02_04.png", 4, {220, 56},    440, {1, 1}, 840, -220};

// The images without a folder are frames of the sheet named below. The single picture in the third
// row has spacing 0, so an ordinary wrap would add nothing and leave it off screen; its random
// return brings it back.
const BackdropSet FEVER{
  .rows = {
    {FAR,    1, "background_00_01.png", 2, {1024, 464}, 2048, {8, 4}, 170.66f, -1024},
    {FAR,    2, "background_00_05.png", 3, {507, 286},  1014, {1, 1}, 170.66f, -507},
    {FAR,    3, "background_00_02.png", 1, {1558, 536}, 0,    {2, 2}, 190,     -278, 0, {}, true},
    {FAR,    2, "background_00_04.png", 3, {507, 198},  1014, {2, 2}, 630,     -507}},
  .sheet = "background/background_00.plist",
  .colourPlane = "data/map/backColor.png"};

// The slopes of -50 and -30 set the second picture of a pair lower: 438 and then 388 in the far
// row.
const BackdropSet SNOW{
  .rows = {
    {FAR,    0, "background/background_01_00.png", 4, {306, 360},  612, {2, 2}, 100, -306},
    {FAR,    1, "background/background_01_01.png", 2, {668, 438}, 1336, {2, 2}, 120, -668, -50},
    {MIDDLE, 1, "background/background_01_02.png", 2, {248, 375},  900, {2, 2}, 560, -248, -30},
    {MIDDLE, 1, "background/background_01_03.png", 3, {450, 131},  900, {2, 2}, 560, -450},
    FOREGROUND},
  .weather = "background/effect_wather_snow.plist"};

// The second row shows its other image in one picture of five, which comes round every 1620 units,
// or about 8.5 seconds at base speed.
const BackdropSet RAIN{
  .rows = {
    {FAR,    0, "background/background_02_00.png", 5, {179, 453},  358, {2, 2}, 100, -179},
    {FAR,    1, "background/background_02_02.png", 5, {162, 360},  324, {2, 2}, 190, -162, 0,
                "background/background_02_01.png"},
    {MIDDLE, 1, "background/background_02_03.png", 4, {0, 360},    405, {1, 1}, 560, -80},
    FOREGROUND},
  .weather = "background/effect_wather_rain.plist"};

constexpr engine::Vec2 LARGE{2.5, 2.5};
// The three far rows share one z value and are added in this order, with speeds rising from 100 to
// 160.
const BackdropSet SAKURA{
  .rows = {
    {FAR,    0, "background/background_03_00.png", 3, {492.5, 470},    985, LARGE,  100, -492.5},
    {FAR,    0, "background/background_03_01.png", 3, {505, 433.75},  1010, LARGE,  130, -505},
    {FAR,    0, "background/background_03_02.png", 3, {512.5, 437.5}, 1025, LARGE,  160, -512.5},
    {MIDDLE, 1, "background/background_03_04.png", 3, {505, 360},     1010, {2, 2}, 560, -505},
    FOREGROUND},
  .weather = "background/effect_wather_sakura.plist"};

// The first row has speed 0 and stays at 640, so it never reaches its wrap limit.
const BackdropSet MAPLE{
  .rows = {
    {FAR,    0, "background/background_04_00.png", 1, {640, 427},    0, {2, 2}, 0,   0},
    {FAR,    0, "background/background_04_01.png", 3, {511, 459}, 1022, {2, 2}, 130, -511},
    {FAR,    0, "background/background_04_02.png", 3, {512, 320}, 1024, {2, 2}, 200, -512},
    {MIDDLE, 1, "background/background_04_03.png", 3, {512, 360}, 1024, {2, 2}, 560, -512},
    FOREGROUND},
  .weather = "background/effect_wather_maple.plist"};
// clang-format on

}  // namespace

const BackdropSet& backdropSet(bgList set) {
  // Indexed by bgList, so the order must match that enum; at() throws for a value beyond the five
  // sets.
  static constexpr std::array SETS{&FEVER, &SNOW, &RAIN, &SAKURA, &MAPLE};
  return *SETS.at(set);
}

}  // namespace run
