/*
 * Places what the hero picks up. `item`, `line` and `draw` add objects to the anchor's plane at
 * once, while `trail` and `prize` only note in the route what is to lie on the hero's path. Names
 * are resolved by `collectible`, which knows just the objects declared so far.
 */
#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "tools/bake/course/Builder.h"

namespace bake {
namespace {

constexpr float PICTURE_PITCH = 42;
constexpr float TRAIL_AIR = 10;  // between two coins of a trail
constexpr int MOST_TRAIL_ROWS = 8;

}  // namespace

// The result refers to the entry in `_chunk.collectibles`; trails and prizes keep its address, so
// entries must not be erased.
const Collectible& Builder::collectible(const std::string& name, const Statement& statement) const {
  const auto known = _chunk.collectibles.find(name);
  if (known == _chunk.collectibles.end()) statement.fail(fmt::format("no object is \"{}\"", name));
  return known->second;
}

void Builder::item(Statement& statement) {
  const Collectible& what = collectible(statement.word(), statement);
  add(what.centredOn(pointFrom(statement), statement.place()));
}

// A band that may rise, and swing up and down on its way.
void Builder::line(Statement& statement) {
  const Collectible& what = collectible(statement.word(), statement);
  const Vec2 start = pointFrom(statement);
  const float length = pixels(statement.count());
  const float rise = pixels(statement.option("rise", 0.0f));
  const float swell = pixels(statement.option("swell", 0.0f));
  // Half a wave is a single arch: the sine goes from 0 up to 1 in the middle and back to 0 at the
  // end.
  const float waves = statement.option("waves", 0.5f);
  const int rows = statement.countOption("rows", 1);
  const float spacing = statement.countOption("every", what.size.width + COIN_AIR);
  // Coins start at the very beginning, and the last may fall short of the end: a length of 100 at
  // a spacing of 34 gives 0, 34 and 68.
  for (float along = 0; along <= length; along += spacing) {
    const float share = along / length;
    const float wave = std::sin(share * waves * 2 * std::numbers::pi_v<float>);
    const Vec2 middle = start + Vec2{along, share * rise + wave * swell};
    for (Object& coin : what.stackedOn(middle, rows, statement.place())) add(std::move(coin));
  }
}

// The position is the middle of the picture's left edge.
void Builder::draw(Statement& statement) {
  const std::string name = statement.word();
  if (!_script.pictures.contains(name)) statement.fail(fmt::format("no picture is \"{}\"", name));
  const std::vector<std::string>& rows = _script.pictures.at(name);
  const float pitch = statement.option("every", PICTURE_PITCH);
  // The first row is the top one. Three rows at a pitch of 42 put it 42 above the given position,
  // and the third 42 below. This is the middle of the first coin, not its corner.
  const Vec2 topLeft = pointFrom(statement) + Vec2{0, (rows.size() - 1) * pitch / 2};
  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t column = 0; column < rows[row].size(); ++column) {
      if (rows[row][column] == '.') continue;
      // The braces make a string of one character, so a picture finds its objects by letter.
      const Collectible& what = collectible({rows[row][column]}, statement);
      const Vec2 middle = topLeft + Vec2{column * pitch, row * -pitch};
      add(what.centredOn(middle, statement.place()));
    }
  }
}

void Builder::trail(Statement& statement) {
  Trail trail{.x = _anchor.origin.x + pixels(statement.option("from", 0.0f)),
              .place = statement.place()};
  float widest = 0;
  // Besides looking the coin up, this widens `widest`, so both coins must be named before the
  // spacing is worked out. A null coin leaves that part of the path bare.
  const auto coinNamed = [&](const std::string& name) -> const Collectible* {
    if (name == "none") return nullptr;
    const Collectible& coin = collectible(name, statement);
    widest = std::max(widest, coin.size.width);
    return &coin;
  };
  const std::string name = statement.word();
  trail.onFoot = coinNamed(name);
  // Without `air` the same coin is used on foot and in the air.
  trail.inAir = coinNamed(statement.option("air", name));
  trail.rows = statement.countOption("rows", 1);
  // If both coins are "none", the default is 0 + 10, which just passes the check below.
  trail.spacing = statement.countOption("every", widest + TRAIL_AIR);
  if (trail.rows > MOST_TRAIL_ROWS || trail.spacing < TRAIL_AIR) statement.fail("it is too dense");
  _chunk.route.trails.push_back(trail);
}

void Builder::prize(Statement& statement) {
  const Collectible& what = collectible(statement.word(), statement);
  const float x = _anchor.origin.x + pixels(statement.number());
  // Only x is given, as the height follows from the hero's path.
  _chunk.route.prizes.push_back({x, &what, statement.place()});
}

}  // namespace bake
