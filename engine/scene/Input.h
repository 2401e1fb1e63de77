#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Hands the host's touches, keys and typed text to the nodes on stage. The director owns it.
class Input {
 public:
  // Screen points. Each finger has an id of its own, 0 or more.
  void touchDown(int id, Vec2 position);
  void touchMove(int id, Vec2 position);
  void touchUp(int id, Vec2 position);

  // Screen points that one notch drags: half a row of 100 points, a comfortable height for a
  // finger, so that no row passes unseen between two notches and a 550-point window turns over in
  // eleven.
  static constexpr float NOTCH_POINTS = 50;

  // The wheel, in notches that may be fractions, as a touchpad gives them: x > 0 to the right,
  // y > 0 away from the player. It drags what a touch at this point would drag, and presses
  // nothing.
  void scroll(Vec2 position, Vec2 notches);

  void keyDown(std::string_view key);
  void keyUp(std::string_view key);
  void typeText(std::string_view utf8);

  // Cancels every held touch and key.
  void cancelAll();

  // The node that a touch at this point would land on, or null.
  Node* targetAt(Vec2 position) const;

  // The node that gets typed text and all keys. It loses the focus when it leaves the stage, is
  // hidden, or a touch lands elsewhere.
  void setTextFocus(Node* node) { _textFocus = node; }
  Node* textFocus() const;

 private:
  struct Held {
    Touch touch;
    std::string key;  // empty for a real finger
    Handle<Node> target;
    int targetExitCount = 0;
  };

  // A key that no button took, and the screen that it went down on: a listener on another screen
  // hears nothing of its release.
  struct Listened {
    std::string key;
    Handle<Node> root;
    int rootExitCount = 0;
  };

  void begin(Held held, Node* target);
  void deliver(const Held& held, TouchPhase phase);
  void offerToAncestors(const Held& held);
  Node* wheelTakerAt(Vec2 position, Vec2 way) const;
  bool isHeld(const Node& node) const;
  std::vector<Handle<Node>> targetsAt(Vec2 position) const;
  std::vector<Handle<Node>> targetsAt(Vec2 position, bool (*isLast)(const Node&)) const;
  std::vector<Held> take(int id, std::string_view key);
  bool isReachableByKey(const Node& node) const;
  bool isCurrentRoot(const Handle<Node>& root, int exitCount) const;
  bool pressKeyTarget(std::string_view key);
  void tellKeyListeners(std::string_view key, bool isPressed);

  std::vector<Held> _held;
  std::vector<Listened> _listenedKeys;
  Handle<Node> _textFocus;
};

}  // namespace engine
