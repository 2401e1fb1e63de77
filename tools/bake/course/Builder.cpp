/*
 * Turns a script into a chunk by running its statements in order. `build` runs the declarations,
 * then the seam, the body and the seam once more. `run` finds the handler for each verb, and the
 * handlers place things relative to `_anchor` and add to `_chunk`. Statements and the objects that
 * go through `add` draw on one budget, which bounds what nested pieces can multiply into.
 */
#include "tools/bake/course/Builder.h"

#include <fmt/core.h>

namespace bake {
namespace {

constexpr int DEEPEST_NESTING = 16;
constexpr int MOST_STATEMENTS_AND_OBJECTS = 10'000;
constexpr int MOST_COLUMNS = 2000;
constexpr int LEAST_SPEED = 100;
constexpr const char* SEAM_PIECE = "seam";

bool isDeclaration(const Statement& statement) {
  return statement.verb() == "object" || statement.verb() == "speed";
}

}  // namespace

const std::map<std::string, Builder::Verb> Builder::VERBS = {
    {"bar", &Builder::bar},
    {"blocks", &Builder::blocks},
    {"dart", &Builder::dart},
    {"decor", &Builder::decor},
    {"draw", &Builder::draw},
    {"gap", &Builder::gap},
    {"item", &Builder::item},
    {"jump", &Builder::jump},
    {"ledge", &Builder::ledge},
    {"line", &Builder::line},
    {"object", &Builder::declareObject},
    {"passage", &Builder::passage},
    {"prize", &Builder::prize},
    {"put", &Builder::put},
    {"speed", &Builder::declareSpeeds},
    {"spikes", &Builder::spikes},
    {"spring", &Builder::springboard},
    {"trail", &Builder::trail},
};

// `_anchor` points into this builder's own `_chunk`, so a builder must not be copied or moved
// while it is in use.
Builder::Builder(const Script& script, const TileSet& tiles)
    : _script(script),
      _tiles(tiles),
      _anchor{{}, &_chunk.main},
      _budget(MOST_STATEMENTS_AND_OBJECTS) {}

Chunk Builder::build(const Script& script, const TileSet& tiles) {
  // Declarations at the top level take effect before anything is placed, wherever they stand in
  // the script. Those inside a piece run only when the piece does.
  std::vector<Statement> declarations, body;
  for (const Statement& statement : script.statements) {
    (isDeclaration(statement) ? declarations : body).push_back(statement);
  }
  Builder builder(script, tiles);
  builder.runAll(declarations);
  builder.runSeam();
  // So far only the seam has added columns. With a seam of 10 and a body of 80 the chunk ends up
  // 100 long, and the body lies between columns 10 and 90. Without a seam piece this is 0.
  builder._chunk.seamColumns = builder._chunk.columns;
  builder.runAll(body);
  builder.runSeam();
  // Trails and prizes point at entries of `collectibles`. Moving a map leaves its entries where
  // they are, whereas a copy would still point into this builder.
  return std::move(builder._chunk);
}

void Builder::runSeam() {
  if (_script.pieces.contains(SEAM_PIECE)) runAll(_script.pieces.at(SEAM_PIECE));
}

void Builder::runAll(const std::vector<Statement>& statements) {
  // Each statement is copied, because handlers may change it and the same piece can be run many
  // times.
  for (Statement statement : statements) {
    _budget.spend(1, statement.place());
    run(statement);
    statement.finish();
  }
}

void Builder::run(Statement& statement) {
  const std::string& verb = statement.verb();
  // Built-in verbs win over pieces, and pieces over patterns of the same name.
  if (VERBS.contains(verb)) return (this->*VERBS.at(verb))(statement);
  if (_script.pieces.contains(verb)) return runPiece(statement);
  if (_tiles.patterns.contains(verb)) return ground(statement);
  statement.fail("it is no statement, piece or style of ground");
}

// With a position the piece is laid there. Without one it goes on from where the chunk has got to.
void Builder::runPiece(Statement& statement) {
  // Sixteen levels are allowed. A piece that calls itself reaches the seventeenth and is stopped
  // here, as is any other nesting that deep.
  if (++_depth > DEEPEST_NESTING) statement.fail("the piece contains itself");
  const Anchor before = _anchor;
  const bool isPositioned = statement.hasArguments();
  // Only the origin moves; the plane stays the same. The position counts from the current anchor,
  // so those of nested pieces add up.
  if (isPositioned) _anchor.origin = footFrom(statement);
  runAll(_script.pieces.at(statement.verb()));
  // Ground or a passage inside the piece may have moved the anchor. It is put back only for a
  // positioned piece; otherwise later statements go on from the new one.
  if (isPositioned) _anchor = before;
  --_depth;
}

void Builder::lengthen(int columns, const Statement& statement) {
  _chunk.columns += columns;
  if (_chunk.columns > MOST_COLUMNS) {
    statement.fail(fmt::format("a chunk is at most {} long", MOST_COLUMNS));
  }
}

Vec2 Builder::pointFrom(Statement& statement) const {
  // Braces evaluate from left to right, so x is read before y. Parentheses would leave that order
  // open.
  return _anchor.origin + Vec2{pixels(statement.number()), pixels(statement.number())};
}

Vec2 Builder::footFrom(Statement& statement) const {
  return _anchor.origin + Vec2{pixels(statement.number()), pixels(statement.option("y", 0.0f))};
}

void Builder::add(const std::string& group, Rect box, const Statement& statement) {
  // Objects of these two groups do not make a trail of coins give way.
  const bool isUnseen = group == group::DART || group == group::REAPPEAR;
  add({group, box, statement.place(), {}, !isUnseen});
}

void Builder::add(Object object) {
  _budget.spend(1, object.place);
  _anchor.plane->objects.push_back(std::move(object));
}

void Builder::declareObject(Statement& statement) {
  const Collectible object{
      statement.word(), {statement.number(), statement.number()}, statement.flag("rare")};
  if (object.size.width <= 0 || object.size.height <= 0) statement.fail("it needs a size");
  _chunk.collectibles[object.group] = object;
  // Pictures look objects up by single letters. Without the option this sets the same entry again.
  _chunk.collectibles[statement.option("letter", object.group)] = object;
}

void Builder::declareSpeeds(Statement& statement) {
  // A later declaration replaces the speeds of an earlier one, and the loop below demands at least
  // one.
  _chunk.route.speeds.clear();
  do {
    const int speed = statement.count();
    if (speed < LEAST_SPEED) statement.fail(fmt::format("at least {} px/s", LEAST_SPEED));
    _chunk.route.speeds.push_back(static_cast<float>(speed));
  } while (statement.hasArguments());
}

void Builder::put(Statement& statement) {
  const std::string group = statement.word();
  // The four numbers are the bottom left corner, then width and height, all in cells.
  const Rect box{pointFrom(statement), {pixels(statement.number()), pixels(statement.number())}};
  add({group, box, statement.place(), statement.otherOptions(), false});
}

void Builder::jump(Statement& statement) {
  const bool isDouble = statement.flag("double");
  const float x = _anchor.origin.x + pixels(statement.number());
  _chunk.route.jumps.push_back({x, JumpCue::Aim::Apex, isDouble, statement.place()});
}

// The words `jump` and `double` after an obstacle send the route over its middle.
void Builder::cueJumpOver(float left, float right, Statement& statement) {
  // `double` is enough by itself; `jump` is looked at only without it.
  const bool isDouble = statement.flag("double");
  if (!isDouble && !statement.flag("jump")) return;
  // A gap from 960 to 1200 puts the top of the jump at 1080. Callers pass the same value twice to
  // aim at a single point.
  _chunk.route.jumps.push_back(
      {(left + right) / 2, JumpCue::Aim::Apex, isDouble, statement.place()});
}

}  // namespace bake
