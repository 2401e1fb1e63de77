#pragma once

#include <bitset>

#include "tools/drive/pilot/Outlook.h"
#include "tools/drive/pilot/Search.h"

namespace drive {

enum class Mishap { None, Stopped, Hurt, Fallen };

// The hero on foot as a plain value that can be sent ahead. A step takes the game's own motion and
// collision functions in the order of `World::step`.
class Ghost {
 public:
  explicit Ghost(const run::World& world);

  struct Outcome {
    Mishap mishap = Mishap::None;
    int brokenBlocks = 0;
    bool tookDoor = false;
  };
  Outcome step(Move move, const Outlook& outlook, int frame);

  // Whether the move would be of any use in that frame.
  bool canJump(const Outlook& outlook, int frame) const;
  bool canCatchBar(const Outlook& outlook, int frame) const;
  bool canLetGo() const;

  float worthPassed(const Moment& moment) const;
  void describe(Likeness& likeness) const;

  engine::Vec2 position() const { return _box.centre; }
  bool isOnGround() const { return _isOnGround; }
  bool hasHookOut() const { return _hook != Hook::Stowed; }
  int airJumps() const { return _jumpCount; }

 private:
  enum class Hook : uint8_t { Stowed, Flying, Caught };

  // What one step works with.
  struct Frame {
    const Outlook& outlook;
    const Moment& moment;
    run::Box before;
    Outcome outcome{};
  };

  // What the blocks of a frame do to him, once all are met.
  struct Bounce {
    bool stomped = false;
    bool bumpedHead = false;
  };

  const Surroundings& near(const Moment& moment) const { return moment.pieces[_piece]; }
  bool isFree() const { return _hook != Hook::Caught && !_isOnArc; }

  void jump(Frame& frame);
  bool trySpringboard(const Moment& moment);
  bool tryDoor(const Frame& frame);
  void throwHook();
  void letGo();
  void moveHook(const Moment& moment, float speed);
  void move(float speed);
  bool followArc(float speed);
  void passEventPoints(const Moment& moment);
  void changePiece(bool intoPassage);
  void resize();
  void meetRoads(Frame& frame);
  void meetBlocks(Frame& frame);
  bool breaksBlock(const run::Box& block, float rise, Frame& frame, Bounce& bounce);
  bool isHit(const Moment& moment) const;
  void stopAt(float x, Frame& frame);

  run::Box _box;
  float _vy;
  float _catchUpSpeed;
  int _jumpCount;
  int _maxJumps;
  bool _isOnGround;
  bool _isOnArc;
  bool _isGiant;
  bool _isSmall;
  bool _isHidden;
  uint8_t _piece = 0;
  Hook _hook = Hook::Stowed;
  engine::Vec2 _hookPoint;  // where it was thrown from, and then its anchor
  float _hookSeconds = 0;
  float _ropeLength;
  engine::Vec2 _springPoint;
  engine::Vec2 _springStart;
  std::bitset<128> _broken;  // blocks, by their number modulo the size
};

}  // namespace drive
