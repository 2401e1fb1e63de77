/*
 * Simulates a run through a chunk in fixed steps of a sixtieth of a second and records where the
 * hero's middle is after each. A StandIn sorts the chunk's objects by group and its jump cues by
 * where they are pressed; cross then repeats press, throw, move and collide until he stands on
 * ground past the chunk's body. The collision steps rely on the height that move saved just
 * before. Whatever spoils the run ends it through reject, so a returned path is a whole crossing.
 */
#include "tools/bake/course/Rehearsal.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <stdexcept>

#include "game/run/Collision.h"
#include "game/world/MyHero.h"
#include "game/world/Rope.h"
#include "tools/bake/Source.h"

namespace bake {
namespace {

using namespace motion;

constexpr float FRAME = 1.0f / 60;
constexpr Size HERO = HERO_SIZE;
constexpr Vec2 HAND = MyHero::HAND_OEFFSET;
constexpr float HOOK_SPEED = Rope::HOOK_FLIGHT.y / Rope::FLIGHT_SECONDS;

// How the stand-in plays.
constexpr float TIME_TO_APEX = GROUND_JUMP_SPEED / GRAVITY;
constexpr float TIME_TO_MIDDLE_OF_DOUBLE = 0.5f;
constexpr float THROW_BELOW_SPEED = 250;  // he throws the hook near the top of a jump
constexpr float AIM_INTO_BAR = 0.35f;

class StandIn {
 public:
  StandIn(const Chunk& chunk, float speed, float lateness)
      : _chunk(chunk), _speed(speed), _lateness(lateness) {
    for (const Object& object : chunk.main.objects) _objects[object.group].push_back(&object);
    _cues.assign(chunk.route.jumps.begin(), chunk.route.jumps.end());
    // Sorted by press and not by cue, since a cue aimed at an apex is pressed before its x, and by
    // another distance for a double jump. pressJump looks at the front cue alone.
    std::ranges::stable_sort(_cues, {}, [this](const JumpCue& cue) { return pressX(cue); });
    if (_objects[group::FLOOR].empty()) throw std::runtime_error("a route needs ground");
    _lastFloor = _objects[group::FLOOR].front();
    // The floor listed first is the start: his feet are on its top and his middle is at its left
    // edge.
    _at = {_lastFloor->box.minX(), _lastFloor->box.maxY() + HERO.height / 2};
  }

  std::vector<Footprint> cross() {
    std::vector<Footprint> path;
    // Past the end he goes on until he lands; a fall into a gap ends in meetHazards. The speed
    // must be above 0, for nothing else moves him along.
    while (_at.x < _chunk.bodyEnd() + HERO.width || !_isOnGround) {
      pressJump();
      throwHook();
      move();
      meetFloors();
      meetBlocks();
      meetHazards();
      path.push_back({_at, _isOnGround});
    }
    return path;
  }

 private:
  struct Swing {
    Vec2 anchor;
    float caughtAtX;
    float length = 0;  // 0 while the hook flies
  };
  struct Spring {
    Vec2 start;
    Vec2 board;
  };

  Rect box() const { return boxAround(_at, HERO); }
  bool isCarried() const { return _spring || (_swing && _swing->length > 0); }

  [[noreturn]] void reject(const std::string& place, std::string_view what) const {
    fail(place, fmt::format("the hero {} at cell {:.0f} ({} px/s, pressing {:+} s late)", what,
                            _at.x / CELL, _speed, _lateness));
  }

  const Object* touched(const std::string& group) {
    for (const Object* object : _objects[group]) {
      if (object->box.intersects(box())) return object;
    }
    return nullptr;
  }

  float pressX(const JumpCue& cue) const {
    // At 300 px/s, a double jump aimed at its apex and pressed 0.06 s late is pressed (0.5 - 0.06)
    // * 300 = 132 px before the cue's x.
    const float toApex = cue.isDouble ? TIME_TO_MIDDLE_OF_DOUBLE : TIME_TO_APEX;
    return cue.x + (_lateness - (cue.aim == JumpCue::Aim::Apex ? toApex : 0)) * _speed;
  }

  void pressJump() {
    // The second press of a double jump waits until he stops rising. A cue that is due in the same
    // frame waits for the next one.
    if (_owesAirJump && _vy <= 0) {
      _vy = AIR_JUMP_SPEED;
      _owesAirJump = _hasAirJump = false;
    } else if (!_cues.empty() && _at.x + _speed * FRAME / 2 >= pressX(_cues.front())) {
      // Half a frame ahead counts as there, which picks the nearest frame: at 300 px/s a frame is
      // 5 px, so the press may come 2.5 px early.
      jump(_cues.front());
      _cues.pop_front();
    }
  }

  void jump(const JumpCue& cue) {
    if (isCarried() || !_hasAirJump) reject(cue.place, "cannot jump");
    if (touched(group::DOOR)) reject(cue.place, "jumps into the passage");
    if (const Object* board = touched(group::SPRINGBOARD)) {
      _spring = {_at, board->box.origin};
      _vy = 0;
    } else {
      // _isOnGround still tells where he jumps from, so it is cleared last. From the ground he
      // keeps his air jump; in the air he uses it up, and a double cue owes him nothing more.
      _vy = _isOnGround ? GROUND_JUMP_SPEED : AIR_JUMP_SPEED;
      _hasAirJump = _isOnGround;
      _owesAirJump = cue.isDouble && _hasAirJump;
    }
    _isOnGround = false;
  }

  void throwHook() {
    if (_isOnGround || _swing || _spring || _vy > THROW_BELOW_SPEED - _lateness * GRAVITY) return;
    for (const Object* bar : _objects[group::BAR]) {
      const float climb = bar->box.minY() + BAR_LINE - (_at.y + HAND.y);
      const float travel = climb / HOOK_SPEED * _speed;
      // Seen from the hero the hook rises at 45 degrees, while he runs on by travel. With a climb
      // of 90 and a travel of 60 it hits 150 px ahead of his hand and 90 px above it.
      const Vec2 hit = _at + HAND + Vec2{climb + travel, climb};
      const float aim = bar->box.minX() + AIM_INTO_BAR * bar->box.size.width + _lateness * _speed;
      if (climb > 0 && hit.x > aim && hit.x < bar->box.maxX()) _swing = {hit, _at.x + travel};
    }
  }

  void move() {
    _at.x += _speed * FRAME;
    _before = _at.y;
    // A spring past its glide and a hook still in flight both return false, so that he falls in
    // this same frame.
    if (_spring && followSpring()) return;
    if (_swing && followRope()) return;
    if (!_isOnGround) fall(_at.y, _vy, FRAME);
  }

  bool followSpring() {
    const auto [start, board] = *_spring;
    const float summitX = board.x + SPRING_RISE_LENGTH;
    if (_at.x - summitX > SPRING_GLIDE_LENGTH) {
      _spring.reset();
      return false;
    }
    _at.y = springHeight({_at.x - summitX, board.y}, {start.x - summitX, start.y}, HERO.height);
    return true;
  }

  bool followRope() {
    if (_at.x < _swing->caughtAtX) return false;
    const Vec2 rope = _swing->anchor - _at;
    // Measured once, in the frame that reaches caughtAtX. From here on isCarried holds: floors are
    // ignored and a jump is rejected.
    if (_swing->length == 0) _swing->length = std::hypot(rope.x, rope.y);
    if (isSwingOver(_at, _swing->anchor)) {
      _swing.reset();
      _vy = SWING_THROW_SPEED;
      _hasAirJump = true;
    } else {
      _at.y = swingHeight(_at.x, _swing->anchor, _swing->length);
    }
    return true;
  }

  void meetFloors() {
    _isOnGround = false;
    if (_vy > 0 || isCarried()) return;
    // The strip reaches from 1 px under his feet to 1 px over where they were before the move, so
    // a fast fall cannot skip a floor. After a drop of 12 px it is 14 px high.
    const Rect feet{box().origin - Vec2{0, 1}, {HERO.width, std::max(_before - _at.y, 0.0f) + 2}};
    for (const Object* floor : _objects[group::FLOOR]) {
      const float top = floor->box.maxY();
      if (!feet.intersects({{floor->box.minX(), top}, {floor->box.size.width, 0}})) continue;
      _at.y = top + HERO.height / 2;
      _vy = 0;
      _isOnGround = _hasAirJump = true;
      _swing.reset();
      _lastFloor = floor;
    }
  }

  // He may land on a block, which breaks and throws him up again.
  void meetBlocks() {
    for (const std::string& group : {group::BLOCK, group::PRIZE_BLOCK}) {
      while (const Object* block = touched(group)) {
        // Where his feet were before the move decides: above the block's middle he lands on it,
        // otherwise he ran into it.
        if (_before - HERO.height / 2 <= block->box.midY()) reject(block->place, "is stopped");
        // Forgets the block for this rehearsal, which also lets the loop end. The chunk keeps it
        // for the next one.
        std::erase(_objects[group], block);
        _vy = run::STOMP_REBOUND_SPEED;
        _hasAirJump = true;
        _owesAirJump = false;
      }
    }
  }

  void meetHazards() {
    if (const Object* wall = touched(group::WALL)) reject(wall->place, "runs into the wall");
    for (const Object* spike : _objects[group::SPIKE]) {
      const Rect point{spike->box.origin + SPIKE_POINT.origin, SPIKE_POINT.size};
      if (point.intersects(box())) reject(spike->place, "is hurt");
    }
    for (const Object* dart : _objects[group::DART]) {
      // The dart nears him at DART_SPEED and meets his middle at the x where it is placed. At 300
      // px/s and 150 px away he needs 0.5 s, so it is half of DART_SPEED ahead.
      const float ahead = (dart->box.minX() - _at.x) * run::DART_SPEED / _speed;
      const Rect blade = boxAround({_at.x + ahead, dart->box.minY() + DART_LINE}, DART_SIZE);
      if (blade.intersects(box())) reject(dart->place, "is hurt");
    }
    if (_at.y < 0) reject(_lastFloor->place, "leaves this floor and falls");
  }

  const Chunk& _chunk;
  float _speed;
  float _lateness;
  std::map<std::string, std::vector<const Object*>> _objects;
  std::deque<JumpCue> _cues;

  Vec2 _at;
  float _before = 0;  // his height in the frame before
  float _vy = 0;
  bool _isOnGround = true;
  bool _hasAirJump = true;
  bool _owesAirJump = false;
  const Object* _lastFloor = nullptr;
  std::optional<Swing> _swing;
  std::optional<Spring> _spring;
};

}  // namespace

std::vector<Footprint> rehearse(const Chunk& chunk, float speed, float lateness) {
  return StandIn(chunk, speed, lateness).cross();
}

}  // namespace bake
