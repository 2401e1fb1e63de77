/*
 * Simulates the hero frame by frame, apart from the real run, for a search that tries out moves. A
 * Ghost starts as a copy of the hero's state; step applies one input, moves the hook and then the
 * body, and finally settles roads, spikes, darts and blocks against that frame's Moment. The
 * Outlook is read and not changed, so what a move alters, broken blocks included, is kept in the
 * Ghost, and copying a Ghost branches the future.
 */
#include "tools/drive/pilot/Ghost.h"

namespace drive {
namespace {

using engine::MapObject;
using engine::Vec2;
using run::Box;

// Differences below these do not count as another state.
constexpr float PLACE_GRAIN = 24;
constexpr float SPEED_GRAIN = 200;
constexpr float ROPE_GRAIN = 40;

Box onScreen(const Box& box, float mapX) {
  return {box.centre + Vec2{mapX, 0}, box.size};
}

}  // namespace

Ghost::Ghost(const run::World& world) {
  const MyHero& hero = world.stage.hero;
  _box = run::boxOf(hero);
  _vy = hero.vy;
  _catchUpSpeed = hero.catchUpSpeed;
  _jumpCount = hero.jumpCount;
  _maxJumps = hero.maxJumps;
  _isOnGround = hero.onGround;
  _isOnArc = hero.isOnSpringboardArc();
  _isGiant = hero.giant;
  _isSmall = hero.small;
  _isHidden = hero.disappeared;
  _ropeLength = hero.ropeLength;
  _springPoint = hero.springPoint;
  _springStart = hero.springStart;
  if (const Rope* rope = world.hook.rope()) {
    _hook = hero.ropeAnchor ? Hook::Caught : Hook::Flying;
    _hookPoint = hero.ropeAnchor ? rope->getPosition() : rope->start;
    _hookSeconds = rope->t;
  }
}

Ghost::Outcome Ghost::step(Move input, const Outlook& outlook, int index) {
  const Moment& moment = outlook[index];
  // Shrinks before the frame records _box, so that the roads are tested with the new size.
  if (_isGiant && !moment.isGiant) {
    _isGiant = false;
    resize();
  }
  Frame frame{outlook, moment, _box};
  if (input == Move::Jump) jump(frame);
  if (input == Move::Hold) throwHook();
  if (input == Move::LetGo) letGo();
  // The hook goes first, because a swing takes its height from the hook's new place.
  moveHook(moment, outlook.speed);
  move(outlook.speed);
  if (outlook.hasBackPiece) passEventPoints(moment);
  meetRoads(frame);
  if (isHit(moment)) frame.outcome.mishap = Mishap::Hurt;
  meetBlocks(frame);
  // Dropping below the bottom is not the only fall: being stopped while already past the left edge
  // counts as well.
  if (_box.centre.y < 0 || (_box.centre.x < 0 && frame.outcome.mishap == Mishap::Stopped)) {
    frame.outcome.mishap = Mishap::Fallen;
  }
  return frame.outcome;
}

// --- What the search asks ---

bool Ghost::canJump(const Outlook& outlook, int frame) const {
  if (!isFree() || _isHidden) return false;
  const Moment& moment = outlook[frame];
  return _isOnGround || _jumpCount < _maxJumps ||
         run::springboardAt(_box, near(moment).springboards, moment.mapXBefore);
}

bool Ghost::canCatchBar(const Outlook& outlook, int frame) const {
  if (_isOnGround || hasHookOut() || _isOnArc || near(outlook[frame]).bars.empty()) return false;
  // The throw is tried on a copy. The body can stay put, because a flying hook follows a fixed
  // path from where it was thrown.
  Ghost thrower = *this;
  thrower.throwHook();
  for (; frame < outlook.frames() && thrower._hook == Hook::Flying; ++frame) {
    if (thrower._hookSeconds > Rope::FLIGHT_SECONDS) return false;
    thrower.moveHook(outlook[frame], outlook.speed);
  }
  return thrower._hook == Hook::Caught;
}

bool Ghost::canLetGo() const {
  return _hook == Hook::Caught && motion::isAnchorBehind(_box.centre, _hookPoint);
}

float Ghost::worthPassed(const Moment& moment) const {
  return near(moment).worthAt(_box.centre.y, _box.size.height);
}

void Ghost::describe(Likeness& likeness) const {
  likeness.add(_box.centre.x, PLACE_GRAIN).add(_box.centre.y, PLACE_GRAIN);
  likeness.add(_piece).add(_isOnGround).add(_isOnArc).add(static_cast<int>(_hook));
  // On a caught rope the height follows from the hook and the rope's length, so the place of the
  // hook stands in for the speed and the jump count.
  if (_hook == Hook::Caught) {
    likeness.add(_hookPoint.x, ROPE_GRAIN);
  } else {
    likeness.add(_vy, SPEED_GRAIN).add(_jumpCount);
  }
  if (_hook == Hook::Flying)
    likeness.add(_hookPoint.y + Rope::flownIn(_hookSeconds).y, 2 * ROPE_GRAIN);
}

// --- Buttons ---

void Ghost::jump(Frame& frame) {
  if (!isFree() || _isHidden) return;
  const run::Doors doors = frame.outlook.rules.doors;
  const bool hasSprung = trySpringboard(frame.moment);
  // With Doors::Always one press can use both a springboard and a door; with Never no door opens,
  // and otherwise only a press that found no springboard can open one.
  const bool mayEnter = doors == run::Doors::Always || (doors != run::Doors::Never && !hasSprung);
  frame.outcome.tookDoor = mayEnter && tryDoor(frame);
  if (hasSprung || frame.outcome.tookDoor) return;

  // A jump from the ground is not counted, so with _maxJumps at 1 he still has one jump in the
  // air.
  if (std::exchange(_isOnGround, false)) {
    _vy = motion::GROUND_JUMP_SPEED;
  } else if (_jumpCount < _maxJumps) {
    _vy = motion::AIR_JUMP_SPEED;
    ++_jumpCount;
  }
}

bool Ghost::trySpringboard(const Moment& moment) {
  const MapObject* board = run::springboardAt(_box, near(moment).springboards, moment.mapXBefore);
  if (!board) return false;
  const float lead = run::springboardLead(_box.centre.x, *board, moment.mapXBefore);
  _springStart = {lead, _box.centre.y};
  _springPoint = {lead, static_cast<float>(board->y)};
  _isOnArc = true;
  _isOnGround = false;
  _vy = 0;
  letGo();
  return true;
}

bool Ghost::tryDoor(const Frame& frame) {
  if (!frame.outlook.hasBackPiece) return false;
  for (const MapObject& event : near(frame.moment).events) {
    if (event.getInt(MyMap::KEY_TYPE) != MyMap::EVENT_DOOR) continue;
    if (!run::boxesOverlap(_box, run::boxOf(event, frame.moment.mapXBefore))) continue;
    changePiece(true);
    letGo();
    return true;
  }
  return false;
}

void Ghost::throwHook() {
  if (!isFree() || _isOnGround || _isHidden) return;
  _hook = Hook::Flying;
  _hookPoint = _box.centre + MyHero::HAND_OEFFSET;
  _hookSeconds = 0;
}

void Ghost::letGo() {
  // With the anchor behind him, letting go gives him the throw speed and restores the air jumps;
  // otherwise he drops from rest. A hook in flight is stowed with no change to his speed.
  if (_hook == Hook::Caught) {
    const bool isThrown = canLetGo();
    _vy = isThrown ? motion::SWING_THROW_SPEED : 0;
    if (isThrown) _jumpCount = 0;
  }
  _hook = Hook::Stowed;
}

// --- Motion ---

void Ghost::moveHook(const Moment& moment, float speed) {
  if (_hook == Hook::Caught) _hookPoint.x -= speed * FRAME_SECONDS;
  if (_hook != Hook::Flying) return;
  const Vec2 last = _hookPoint + Rope::flownIn(_hookSeconds);
  _hookSeconds += FRAME_SECONDS;
  const Vec2 now = _hookPoint + Rope::flownIn(_hookSeconds);
  if (const auto anchor = run::hookCatch(last, now, near(moment).bars, moment.mapX)) {
    _hook = Hook::Caught;
    _hookPoint = *anchor;
    _ropeLength = _box.centre.distanceTo(*anchor);
  }
}

void Ghost::move(float speed) {
  Vec2& at = _box.centre;
  motion::slideHome(at.x, _catchUpSpeed, FRAME_SECONDS);
  if (_isHidden || followArc(speed)) return;
  if (_hook != Hook::Caught) {
    if (!_isOnGround || _vy > 0) motion::fall(at.y, _vy, FRAME_SECONDS);
  } else if (at.x > _hookPoint.x && motion::isSwingOver(at, _hookPoint)) {
    letGo();
  } else {
    at.y = motion::swingHeight(at.x, _hookPoint, _ropeLength);
  }
}

bool Ghost::followArc(float speed) {
  if (!_isOnArc) return false;
  // Whole pixels per second count: a speed of 450.5 moves him by 450 * FRAME_SECONDS. Past
  // SPRING_GLIDE_LENGTH this returns false, and move goes on to the ordinary motion in the same
  // frame.
  _springPoint.x += FRAME_SECONDS * std::trunc(speed);
  _isOnArc = _springPoint.x <= motion::SPRING_GLIDE_LENGTH;
  if (_isOnArc) _box.centre.y = motion::springHeight(_springPoint, _springStart, _box.size.height);
  return _isOnArc;
}

// --- Hidden passages ---

void Ghost::passEventPoints(const Moment& moment) {
  for (const MapObject& point : near(moment).events) {
    const float passedBy = _box.centre.x - run::boxOf(point, moment.mapX).centre.x;
    if (passedBy <= 0) continue;
    const int type = point.getInt(MyMap::KEY_TYPE);
    // Stops looking after the change of piece, so a reappear point later in this list cannot show
    // him again at once.
    if (type == MyMap::EVENT_LEAVE_BACK_PIECE && _isSmall) return changePiece(false);
    if (type == MyMap::EVENT_REAPPEAR && std::exchange(_isHidden, false)) _box.centre.y = point.y;
  }
}

void Ghost::changePiece(bool intoPassage) {
  _piece = 1 - _piece;
  _isHidden = true;
  _isSmall = intoPassage;
  _vy = 0;
  resize();
}

void Ghost::resize() {
  const float scale = (_isGiant ? MyHero::GIANT_SCALE : 1) * (_isSmall ? MyHero::SMALL_SCALE : 1);
  const engine::Size size = HERO_SIZE * scale;
  // The feet stay where they are: with the bottom at 200, a height going from 100 to 50 moves the
  // centre from 250 to 225.
  _box = {{_box.centre.x, _box.bottom() + size.height / 2}, size};
}

// --- What it meets ---

void Ghost::meetRoads(Frame& frame) {
  const Moment& moment = frame.moment;
  const Surroundings& here = near(moment);
  // While he rises no floor can catch him. Otherwise the search starts from the box before the
  // move and spans this frame's fall.
  const auto floor =
      _vy > 0 ? std::nullopt
              : run::floorUnder(frame.before, -_vy * FRAME_SECONDS, here.roads, moment.mapX);
  if (floor && _hook == Hook::Flying) _hook = Hook::Stowed;
  _isOnGround = floor && isFree();
  if (_isOnGround) {
    _box.centre.y = *floor + frame.before.size.height / 2;
    _jumpCount = 0;
    _vy = 0;
  }
  const float stride = frame.outlook.speed * FRAME_SECONDS;
  if (const auto wall = run::wallAhead(frame.before, stride, here.walls, moment.mapX)) {
    stopAt(*wall, frame);
  }
}

void Ghost::meetBlocks(Frame& frame) {
  const Surroundings& here = near(frame.moment);
  // Taken once, because a stomp changes _vy while the loop still runs.
  const float rise = _vy * FRAME_SECONDS;
  Bounce bounce;
  for (size_t index = here.blocks.size(); index-- > 0;) {
    const Box block = onScreen(here.blocks[index], frame.moment.mapX);
    // The number wraps at the size of the bitset: if that were 64, block 70 would use bit 6.
    const size_t number = (here.firstBlock + index) % _broken.size();
    if (_broken[number] || !run::boxesOverlap(_box, block)) continue;
    if (!breaksBlock(block, rise, frame, bounce)) continue;
    _broken.set(number);
    ++frame.outcome.brokenBlocks;
  }
  // Takes back this frame's vertical move: at a rise of -6 he goes up by 6. It waits for the end
  // of the loop, so that the blocks are all tested at the same height.
  if (bounce.stomped) _box.centre.y -= rise;
  if (bounce.bumpedHead) {
    _vy = -_vy;
    _jumpCount = _maxJumps;
  }
}

// A block that he touches breaks, unless he is stopped by its side.
bool Ghost::breaksBlock(const Box& block, float rise, Frame& frame, Bounce& bounce) {
  switch (run::blockContact(_box, rise, _vy > 0, block.centre.y)) {
    case run::BlockContact::Stomp:
      bounce.stomped = true;
      _vy = run::STOMP_REBOUND_SPEED;
      _jumpCount = 0;
      break;
    case run::BlockContact::HeadBump:
      bounce.bumpedHead |= !_isGiant || frame.outlook.rules.breakersBumpHead;
      break;
    case run::BlockContact::Side:
      // A giant runs through: the block breaks and does not stop him.
      if (_isGiant) break;
      stopAt(block.centre.x - block.size.width / 2, frame);
      return false;
  }
  return true;
}

bool Ghost::isHit(const Moment& moment) const {
  if (_isGiant || _isHidden || moment.isImmune) return false;
  for (const Box& spike : near(moment).spikes) {
    if (run::boxesOverlap(_box, onScreen(spike, moment.mapX))) return true;
  }
  const auto strikes = [this](const Box& dart) { return run::boxesOverlap(_box, dart); };
  // Darts are given in screen places already, unlike spikes, and they miss a small hero.
  return !_isSmall && std::ranges::any_of(moment.darts, strikes);
}

void Ghost::stopAt(float x, Frame& frame) {
  _catchUpSpeed = 0;
  _box.centre.x = x - _box.size.width / 2;
  // Mishaps are ranked, and max keeps the higher one, because meetBlocks may stop him after isHit
  // has had its say.
  frame.outcome.mishap = std::max(frame.outcome.mishap, Mishap::Stopped);
}

}  // namespace drive
