#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

int liveNodes = 0;

// What moves farther in one step has jumped, and is drawn where it is now. The fastest motion that
// is drawn, a near row of the backdrop in the fastest sprint (6000 px/s), covers 100 px a step; the
// shortest jump, a backdrop row that wraps round, is 1600 px.
constexpr float FARTHEST_STEP = 200;

// Turns are interpolated the short way round, and one of more than this has jumped: the fastest
// spin (720 degrees a second) turns 12 degrees a step.
constexpr float WIDEST_TURN = 90;

// A scale that changes by more than this share of itself in one step, or changes sign, has jumped:
// a mirrored node would be drawn squeezed flat on its way.
constexpr float GREATEST_GROWTH = 0.5f;

bool hasJumped(Vec2 before, Vec2 after) {
  return before.distanceTo(after) > FARTHEST_STEP;
}

float turnBetween(float before, float after) {
  return std::remainder(after - before, 360.0f);
}

bool hasRegrown(float before, float after) {
  return std::abs(after - before) > GREATEST_GROWTH * std::max(std::abs(before), std::abs(after));
}

class Timer : public Action {
 public:
  Timer(std::function<void(float)> callback, float delay)
      : _callback(std::move(callback)), _delay(delay) {}

  float step(float dt) override {
    _elapsed += dt;
    if (_elapsed < _delay) return 0;
    finish();
    _callback(_elapsed);
    return 0;
  }

 private:
  std::function<void(float)> _callback;
  float _delay;
  float _elapsed = 0;
};

template <class Test>
Node* firstChild(const Node& parent, Test test) {
  const auto found = std::ranges::find_if(parent.getChildren(), test);
  return found != parent.getChildren().end() ? found->get() : nullptr;
}

template <class Test>
Node* firstInTree(Node* root, const Test& test) {
  if (test(root)) return root;
  for (Node* child : root->getChildren()) {
    if (Node* found = firstInTree(child, test)) return found;
  }
  return nullptr;
}

auto hasTag(int tag) {
  return [tag](const Node* node) { return node->getTag() == tag; };
}

auto hasName(std::string_view name) {
  return [name](const Node* node) { return node->getName() == name; };
}

}  // namespace

Node::Node() {
  ++liveNodes;
}

Node::~Node() {
  --liveNodes;
  for (Node* child : _children) child->_parent = nullptr;
}

int Node::liveCount() {
  return liveNodes;
}

// --- Place and look ---

bool Node::isVisibleInTree() const {
  return _isVisible && (!_parent || _parent->isVisibleInTree());
}

Affine Node::toParent() const {
  const Vec2 pivot{_anchor.x * _size.width, _anchor.y * _size.height};
  return Affine::placement(_place.position, _place.rotation, _place.scale, pivot);
}

Affine Node::toWorld() const {
  return _parent ? _parent->toWorld() * toParent() : toParent();
}

Affine Node::toWorldAt(float stepFraction) const {
  return cameIntoViewInLastStep() ? toWorld() : toWorldBetweenSteps(stepFraction);
}

Affine Node::toWorldBetweenSteps(float stepFraction) const {
  const Affine own = toParentAt(stepFraction);
  return _parent ? _parent->toWorldBetweenSteps(stepFraction) * own : own;
}

// A layer that is shown again brings what it holds into view with it, as it stands now.
bool Node::cameIntoViewInLastStep() const {
  for (const Node* node = this; node; node = node->_parent) {
    if (node->isNewInLastStep()) return true;
  }
  return false;
}

Affine Node::toParentAt(float stepFraction) const {
  if (!(stepFraction < 1)) return toParent();  // and where a broken clock gave no fraction
  const Place place = placeAt(stepFraction);
  const Vec2 pivot{_anchor.x * _size.width, _anchor.y * _size.height};
  return Affine::placement(place.position, place.rotation, place.scale, pivot);
}

// Between the place before the last step and the place now, unless the node has not moved in the
// last step, or jumped, or came into view or onto the stage.
Node::Place Node::placeAt(float stepFraction) const {
  if (_movedInStep + 1 != currentStep || isNewInLastStep()) return _place;
  const float turn = turnBetween(_before.rotation, _place.rotation);
  if (hasJumped(_before.position, _place.position) || std::abs(turn) > WIDEST_TURN ||
      hasRegrown(_before.scale.x, _place.scale.x) || hasRegrown(_before.scale.y, _place.scale.y)) {
    return _place;
  }
  const float t = std::max(stepFraction, 0.0f);
  return {.position = _before.position + (_place.position - _before.position) * t,
          .scale = _before.scale + (_place.scale - _before.scale) * t,
          .rotation = _place.rotation - turn * (1 - t)};
}

bool Node::hitTest(Vec2 screenPoint) const {
  return Rect{{}, _size}.contains(convertToNodeSpace(screenPoint));
}

// --- Tree ---

void Node::setLocalZOrder(int zOrder) {
  if (std::exchange(_zOrder, zOrder) == zOrder || !_parent) return;
  Handle<Node> self = this;
  std::erase(_parent->_children, this);
  _parent->insertChild(std::move(self));
}

void Node::insertChild(Handle<Node> child) {
  const auto place = std::ranges::upper_bound(_children, child->_zOrder, {}, &Node::_zOrder);
  _children.insert(place, std::move(child));
}

void Node::addChild(Node* child) {
  addChild(child, child ? child->_zOrder : 0);
}

void Node::addChild(Node* child, int zOrder) {
  if (!child || child->_parent || child->_isRunning || child == this) {
    engineLog.error("cannot add {} to \"{}\"", child ? "a node that is in use" : "null", _name);
    return;
  }
  child->_zOrder = zOrder;
  child->_parent = this;
  insertChild(child);
  if (_isRunning) child->onEnter();
  if (child->_isRunning) child->onEnterTransitionDidFinish();
}

void Node::addChild(Node* child, int zOrder, int tag) {
  if (child) child->setTag(tag);
  addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, std::string_view name) {
  if (child) child->setName(name);
  addChild(child, zOrder);
}

Node* Node::getChildByTag(int tag) const {
  return firstChild(*this, hasTag(tag));
}

Node* Node::getChildByName(std::string_view name) const {
  return firstChild(*this, hasName(name));
}

Node* Node::findByTag(int tag) {
  return firstInTree(this, hasTag(tag));
}

Node* Node::findByName(std::string_view name) {
  return firstInTree(this, hasName(name));
}

void Node::removeFromParent(bool withCleanup) {
  if (_parent) _parent->removeChild(this, withCleanup);
}

void Node::removeChild(Node* child, bool withCleanup) {
  if (!child || child->_parent != this) return;
  autorelease(child);
  std::erase(_children, child);
  child->_parent = nullptr;
  if (child->_isRunning) child->onExit();
  if (withCleanup) child->cleanup();
}

void Node::removeChildrenByName(std::string_view name) {
  while (Node* child = getChildByName(name)) removeChild(child);
}

void Node::removeChildrenByTag(int tag) {
  while (Node* child = getChildByTag(tag)) removeChild(child);
}

void Node::removeAllChildren() {
  while (!_children.empty()) removeChild(_children.back());
}

void Node::cleanup() {
  stopAllActions();
  unscheduleUpdate();
  _timers.clear();
  for (Node* child : _children) child->cleanup();
}

// --- Life on stage ---

// The call may add and remove children.
template <class Call>
void Node::forEachChildSafely(Call call) {
  for (Node* child : std::vector(_children)) {
    if (child->_parent == this) call(*child);
  }
}

void Node::onEnter() {
  _isRunning = true;
  _isPaused = false;
  snap();
  forEachChildSafely([this](Node& child) {
    if (_isRunning && !child._isRunning) child.onEnter();
  });
}

void Node::onEnterTransitionDidFinish() {
  forEachChildSafely([](Node& child) { child.onEnterTransitionDidFinish(); });
}

void Node::onExit() {
  _isRunning = false;
  ++_exitCount;
  forEachChildSafely([](Node& child) {
    if (child._isRunning) child.onExit();
  });
}

// --- Frames ---

void Node::scheduleOnce(std::function<void(float)> callback, float delay) {
  _timers.emplace_back(make<Timer>(std::move(callback), delay));
}

void Node::runAction(Action* action) {
  _actions.emplace_back(action);
  action->startWithTarget(this);
}

void Node::stopActionByTag(int tag) {
  std::erase(_actions, getActionByTag(tag));
}

Action* Node::getActionByTag(int tag) const {
  const auto found = std::ranges::find(_actions, tag, &Action::getTag);
  return found != _actions.end() ? found->get() : nullptr;
}

bool Node::needsFrames() const {
  return _wantsUpdate || _isAnimated || !_actions.empty() || !_timers.empty();
}

// Each phase may pause the node or take it off the stage.
void Node::tick(float dt) {
  stepAll(_actions, dt);
  if (_isAnimated && isActive()) animate(dt);
  if (_wantsUpdate && isActive()) update(dt);
  stepAll(_timers, dt);
}

void Node::stepAll(std::vector<Handle<Action>>& actions, float dt) {
  for (Action* action : std::vector(actions)) {
    const bool isStopped = std::ranges::count(actions, action, &Handle<Action>::get) == 0;
    if (isStopped || !isActive()) continue;
    action->step(dt);
    if (action->isDone()) std::erase(actions, action);
  }
}

// --- Drawing ---

void Node::visit(Renderer& renderer, const Brush& parent) {
  if (!_isVisible) return;
  if (pictureFraction < 1 && isNewInLastStep()) return visitWhereItIs(renderer, parent);
  const Brush brush{parent.transform * toParentAt(pictureFraction), _tint * parent.tint};
  if (_cascades && brush.tint.a == 0) return;
  drawWithChildren(renderer, brush);
}

// With all that it holds, which came into view with it.
void Node::visitWhereItIs(Renderer& renderer, const Brush& parent) {
  const float fraction = std::exchange(pictureFraction, 1.0f);
  visit(renderer, parent);
  pictureFraction = fraction;
}

void Node::drawWithChildren(Renderer& renderer, const Brush& brush) {
  if (_children.empty()) return draw(renderer, brush);
  const std::optional<Rect> clip = clippingRect();
  if (clip) renderer.pushClip(brush.transform.bounds(*clip));

  const Brush passedOn{brush.transform, _cascades ? brush.tint : WHITE};
  const auto above = std::ranges::lower_bound(_children, 0, {}, &Node::getLocalZOrder);
  visitChildren({_children.begin(), above}, renderer, passedOn);
  draw(renderer, brush);
  visitChildren({above, _children.end()}, renderer, passedOn);

  if (clip) renderer.popClip();
}

void Node::visitChildren(std::span<const Handle<Node>> children, Renderer& renderer,
                         const Brush& brush) {
  auto peers = children.begin();  // the first child of the present z-order
  for (auto child = children.begin(); child != children.end();) {
    if (!(*child)->_isLifted) (*child)->visit(renderer, brush);
    if (++child != children.end() && (*child)->_zOrder == (*peers)->_zOrder) continue;
    for (; peers != child; ++peers) (*peers)->visitLiftedChildren(renderer, brush);
  }
}

void Node::visitLiftedChildren(Renderer& renderer, const Brush& parent) {
  if (!_isVisible) return;
  for (Node* child : _children) {
    if (!child->_isLifted) continue;
    child->visit(renderer, {parent.transform * toParentAt(pictureFraction),
                            _cascades ? _tint * parent.tint : WHITE});
  }
}

}  // namespace engine
