#include "engine/scene/Input.h"

#include <ranges>

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int KEY_TOUCH_ID = -1;
constexpr int WHEEL_TOUCH_ID = -2;

// The frontmost node that passes `test`, looking only into subtrees that pass `isOpen`.
template <class IsOpen, class Test>
Node* frontmostOf(Node& node, const IsOpen& isOpen, const Test& test) {
  if (!node.isVisible()) return nullptr;
  bool hasTestedSelf = false;
  if (isOpen(node)) {
    for (Node* child : node.getChildren() | std::views::reverse) {
      const bool liesUnder = child->getLocalZOrder() < 0;
      if (liesUnder && !std::exchange(hasTestedSelf, true) && test(node)) return &node;
      if (Node* found = frontmostOf(*child, isOpen, test)) return found;
    }
  }
  return !hasTestedSelf && test(node) ? &node : nullptr;
}

bool takesTouches(const Node& node) {
  return node.isTouchEnabled() && node.isActive();
}

Vec2 centreOf(const Node& node) {
  return node.convertToWorldSpace(node.getContentSize().centre());
}

Touch touchAt(int id, Vec2 position) {
  return {id, position, position, position, id == KEY_TOUCH_ID};
}

void collectTree(Node& node, std::vector<Handle<Node>>& nodes) {
  nodes.emplace_back(&node);
  for (Node* child : node.getChildren()) collectTree(*child, nodes);
}

}  // namespace

// --- Touches ---

Node* Input::targetAt(Vec2 position) const {
  const std::vector<Handle<Node>> targets = targetsAt(position);
  return targets.empty() ? nullptr : targets.front().get();
}

// From the front, as far as the first that swallows the touch.
std::vector<Handle<Node>> Input::targetsAt(Vec2 position) const {
  return targetsAt(position, [](const Node& node) { return node.swallowsTouches(); });
}

std::vector<Handle<Node>> Input::targetsAt(Vec2 position, bool (*isLast)(const Node&)) const {
  std::vector<Handle<Node>> targets;
  Node* root = Director::get().inputRoot();
  if (!root) return targets;
  const auto showsChildrenThere = [position](const Node& node) {
    const std::optional<Rect> clip = node.clippingRect();
    return !clip || clip->contains(node.convertToNodeSpace(position));
  };
  frontmostOf(*root, showsChildrenThere, [&](Node& node) {
    if (!takesTouches(node) || !node.hitTest(position)) return false;
    targets.emplace_back(&node);
    return isLast(node);
  });
  return targets;
}

void Input::touchDown(int id, Vec2 position) {
  for (const Held& stale : take(id, {})) deliver(stale, TouchPhase::Cancelled);
  if (targetAt(position) != _textFocus) _textFocus = nullptr;
  for (Node* target : targetsAt(position)) begin({.touch = touchAt(id, position)}, target);
}

void Input::touchMove(int id, Vec2 position) {
  std::vector<Held> moved = take(id, {});
  for (Held& held : moved) held.touch.previous = std::exchange(held.touch.position, position);
  _held.insert(_held.end(), moved.begin(), moved.end());
  for (const Held& held : moved) {
    deliver(held, TouchPhase::Moved);
    offerToAncestors(held);
  }
}

void Input::touchUp(int id, Vec2 position) {
  for (Held& held : take(id, {})) {
    held.touch.previous = std::exchange(held.touch.position, position);
    deliver(held, TouchPhase::Ended);
  }
}

void Input::cancelAll() {
  for (const Held& held : std::exchange(_held, {})) deliver(held, TouchPhase::Cancelled);
  _listenedKeys.clear();
}

// A node follows one finger at a time, so that two cannot press it twice.
void Input::begin(Held held, Node* target) {
  if (!target->isRunning() || isHeld(*target)) return;
  held.target = target;
  held.targetExitCount = target->_exitCount;
  _held.push_back(held);
  deliver(held, TouchPhase::Began);
}

// A node that has left the stage hears no more; one that was paused or disabled, or whose scene
// is leaving, only hears that the touch is over.
void Input::deliver(const Held& held, TouchPhase phase) {
  Node& target = *held.target;
  if (target._exitCount != held.targetExitCount) return;
  if (takesTouches(target) && Director::get().inputRoot()) {
    target.onTouch(phase, held.touch);
  } else if (phase != TouchPhase::Moved) {
    target.onTouch(TouchPhase::Cancelled, held.touch);
  }
}

void Input::offerToAncestors(const Held& held) {
  for (Node* node = held.target->getParent(); node; node = node->getParent()) {
    if (!takesTouches(*node) || !node->takesOverTouch(held.touch)) continue;
    const std::vector<Held> lost = take(held.touch.id, {});
    for (const Held& loser : lost) deliver(loser, TouchPhase::Cancelled);
    if (!lost.empty()) begin(held, node);
    return;
  }
}

// --- The wheel ---

void Input::scroll(Vec2 position, Vec2 notches) {
  const Vec2 way = notches * -NOTCH_POINTS;  // the wheel turned away shows what lies above
  Node* taker = wheelTakerAt(position, way);
  if (!taker || !taker->isRunning() || isHeld(*taker)) return;
  Held drag{.touch = touchAt(WHEEL_TOUCH_ID, position),
            .target = taker,
            .targetExitCount = taker->_exitCount};
  deliver(drag, TouchPhase::Began);
  drag.touch.position = position + way;
  deliver(drag, TouchPhase::Moved);
  deliver(drag, TouchPhase::Cancelled);
}

// A button cannot be pressed by the wheel, so it passes the wheel on to the list that it lies on; a
// panel that covers the list keeps the wheel from it.
Node* Input::wheelTakerAt(Vec2 position, Vec2 way) const {
  const auto isLast = [](const Node& node) {
    return node.swallowsTouches() && !node.passesWheel();
  };
  for (Node* target : targetsAt(position, isLast)) {
    for (Node* node = target; node; node = node->getParent()) {
      if (takesTouches(*node) && node->takesWheel(way)) return node;
    }
  }
  return nullptr;
}

bool Input::isHeld(const Node& node) const {
  return std::ranges::any_of(_held, [&](const Held& held) {
    return held.target == &node && held.targetExitCount == node._exitCount;
  });
}

std::vector<Input::Held> Input::take(int id, std::string_view key) {
  const auto isIt = [&](const Held& held) { return held.touch.id == id && held.key == key; };
  std::vector<Held> taken;
  std::ranges::copy_if(_held, std::back_inserter(taken), isIt);
  std::erase_if(_held, isIt);
  return taken;
}

// --- Keys and text ---

Node* Input::textFocus() const {
  const bool isUsable = _textFocus && _textFocus->isActive() && _textFocus->isVisibleInTree();
  return isUsable && !Director::get().getDialog() ? _textFocus.get() : nullptr;
}

void Input::typeText(std::string_view utf8) {
  if (Node* focus = textFocus()) focus->onTextInput(utf8);
}

void Input::keyDown(std::string_view key) {
  const auto* scene = dynamic_cast<const Scene*>(Director::get().inputRoot());
  if (!scene || !scene->reservesKey(key)) {
    if (Node* focus = textFocus()) return focus->onEditingKey(key);
    if (pressKeyTarget(key)) return;
  }
  Node* root = Director::get().inputRoot();
  _listenedKeys.push_back({std::string(key), root, root ? root->_exitCount : 0});
  tellKeyListeners(key, true);
}

// A button that a panel has come over, or that has been hidden, since its key went down is not
// pressed: the player cannot have meant it.
void Input::keyUp(std::string_view key) {
  for (Held& held : take(KEY_TOUCH_ID, key)) {
    held.touch.position = centreOf(*held.target);
    deliver(held, isReachableByKey(*held.target) ? TouchPhase::Ended : TouchPhase::Cancelled);
  }
  const auto isIt = [&](const Listened& listened) { return listened.key == key; };
  const bool wentDownHere = std::ranges::any_of(_listenedKeys, [&](const Listened& listened) {
    return isIt(listened) && isCurrentRoot(listened.root, listened.rootExitCount);
  });
  std::erase_if(_listenedKeys, isIt);
  if (wentDownHere) tellKeyListeners(key, false);
}

// A key reaches only what a finger could: nothing that lies under a panel.
bool Input::isReachableByKey(const Node& node) const {
  return targetAt(centreOf(node)) == &node;
}

bool Input::isCurrentRoot(const Handle<Node>& root, int exitCount) const {
  return root && root.get() == Director::get().inputRoot() && root->_exitCount == exitCount;
}

bool Input::pressKeyTarget(std::string_view key) {
  Node* root = Director::get().inputRoot();
  if (!root) return false;
  const auto isAlwaysOpen = [](const Node&) { return true; };
  Node* target = frontmostOf(*root, isAlwaysOpen, [&](const Node& node) {
    return node.answersKey(key) && isReachableByKey(node);
  });
  if (!target) return false;
  begin({.touch = touchAt(KEY_TOUCH_ID, centreOf(*target)), .key = std::string(key)}, target);
  return true;
}

void Input::tellKeyListeners(std::string_view key, bool isPressed) {
  std::vector<Handle<Node>> nodes;
  if (Node* root = Director::get().inputRoot()) collectTree(*root, nodes);
  for (Node* node : nodes) {
    const Node::KeyListener listener = node->_keyListener;  // it may replace itself
    if (listener && node->isActive()) listener(key, isPressed);
  }
}

}  // namespace engine
