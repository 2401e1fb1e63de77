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

  void begin(Held held, Node* target);
  void deliver(const Held& held, TouchPhase phase);
  void offerToAncestors(const Held& held);
  std::vector<Handle<Node>> targetsAt(Vec2 position) const;
  std::vector<Held> take(int id, std::string_view key);
  bool pressKeyTarget(std::string_view key);
  void tellKeyListeners(std::string_view key, bool isPressed);

  std::vector<Held> _held;
  std::vector<std::string> _listenedKeys;
  Handle<Node> _textFocus;
};

}  // namespace engine
