/*
 * Keeps a tree of nodes, steps their actions and timers, and draws them, if need be at a moment
 * between two steps. Drawing goes down from `visit`: `placedIn` turns the parent's brush into the
 * node's own, and `drawWithChildren` passes it on below and above the node's own picture. The step
 * marks set while the tree changes later tell `placedIn` which earlier place to draw from. The
 * child list stays sorted by z-order, which insertion and drawing both rely on. Stage and action
 * callbacks may change the tree, so their loops run over copies.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/base/Log.h"
#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

int liveNodes = 0;

// Turns are drawn the short way round, and one of more than this in a step is a jump.
constexpr float WIDEST_TURN = toRadians(90);

// So is a scale that changes by more than this share of itself, or changes sign: a mirrored node
// would be drawn squeezed flat on its way.
constexpr float GREATEST_GROWTH = 0.5f;

// Measured against the larger of the two: 1 to 0.4 is a jump (0.6 > 0.5), 1 to 2 just is not (1 >
// 1 fails). Opposite signs always exceed the limit, and so does growing from zero.
bool hasRegrown(float before, float after) {
  return std::abs(after - before) > GREATEST_GROWTH * std::max(std::abs(before), std::abs(after));
}

// The linear part of a transform: a turn, counterclockwise in radians, of a scale and a shear.
struct Shape {
  float turn;
  float width;
  float shear;
  float height;

  // The width is never negative, so a mirrored map shows in the sign of the height: a scale of
  // (-1, 1) reads as a half turn with height -1.
  explicit Shape(const Affine& map)
      : turn(std::atan2(map.b, map.a)), width(std::hypot(map.a, map.b)) {
    const float cosine = std::cos(turn);
    const float sine = std::sin(turn);
    shear = cosine * map.c + sine * map.d;
    height = cosine * map.d - sine * map.c;
  }

  Shape(float turn, float width, float shear, float height)
      : turn(turn), width(width), shear(shear), height(height) {}

  // With its translation yet to come.
  Affine map() const {
    const float cosine = std::cos(turn);
    const float sine = std::sin(turn);
    return {width * cosine,
            width * sine,
            shear * cosine - height * sine,
            shear * sine + height * cosine,
            0,
            0};
  }
};

bool hasSameShape(const Affine& one, const Affine& other) {
  return one.a == other.a && one.b == other.b && one.c == other.c && one.d == other.d;
}

Vec2 lerp(Vec2 from, Vec2 to, float t) {
  return from + (to - from) * t;
}

// On the straight way from one screen place to the other, with the pivot's point moving evenly,
// unless that way is a jump.
Affine drawnBetween(const Affine& before, const Affine& after, Vec2 pivot, float t) {
  if (before == after) return after;
  const Vec2 from = before(pivot);
  const Vec2 to = after(pivot);
  if (from.distanceTo(to) > Node::FARTHEST_STEP) return after;
  // A mere shift needs no angles, and so keeps the linear part free of rounding.
  if (hasSameShape(before, after)) {
    const Vec2 offset = lerp({before.tx, before.ty}, {after.tx, after.ty}, t);
    return {after.a, after.b, after.c, after.d, offset.x, offset.y};
  }
  const Shape was(before);
  const Shape is(after);
  // Wrapped to at most half a turn either way: from 170 to -170 degrees the difference of -340
  // becomes 20.
  const float turn = std::remainder(is.turn - was.turn, 2 * std::numbers::pi_v<float>);
  if (std::abs(turn) > WIDEST_TURN || hasRegrown(was.width, is.width) ||
      hasRegrown(was.height, is.height)) {
    return after;
  }
  Affine drawn = Shape(is.turn - turn * (1 - t), std::lerp(was.width, is.width, t),
                       std::lerp(was.shear, is.shear, t), std::lerp(was.height, is.height, t))
                     .map();
  // `drawn` has no translation yet, so this offset is just what puts the pivot on its straight
  // way, whatever the turn and scale do around it.
  const Vec2 offset = lerp(from, to, t) - drawn(pivot);
  drawn.tx = offset.x;
  drawn.ty = offset.y;
  return drawn;
}

class Timer : public Action {
 public:
  Timer(std::function<void(float)> callback, float delay)
      : _callback(std::move(callback)), _delay(delay) {}

  // The callback gets the whole time waited, not the delay: at steps of 0.25 a delay of 0.6 fires
  // in the third with 0.75.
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

// Holds only a view, so the name must outlive the search.
auto hasName(std::string_view name) {
  return [name](const Node* node) { return node->getName() == name; };
}

}  // namespace

Node::Node() {
  ++liveNodes;
}

// A child that is also held elsewhere outlives this node and must not keep a pointer to it.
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
  return placement(_place.now());
}

// Both the present and the earlier place are worked out with today's anchor and size, so a change
// of those is not drawn as a movement.
Affine Node::placement(const Place& place) const {
  return Affine::placement(place.position, place.rotation, place.scale, pivot());
}

Affine Node::toWorld() const {
  return _parent ? _parent->toWorld() * toParent() : toParent();
}

Affine Node::toWorldAt(float stepFraction) const {
  return placedInWorld(stepFraction).transform;
}

Brush Node::placedInWorld(float stepFraction) const {
  return placedIn(_parent ? _parent->placedInWorld(stepFraction)
                          : Brush{.stepFraction = stepFraction});
}

// Its transform, and for a picture between steps its screen places before the last step and now;
// its tint is left to the caller. At 1, and where a broken clock gave no fraction, it is the same
// sum as ever, so that such pictures stay exactly as they were.
Brush Node::placedIn(const Brush& parent) const {
  const Affine now = toParent();
  // Written as a negation so that NaN, which fails every comparison, ends up here too.
  if (!(parent.stepFraction < 1)) return {.transform = parent.transform * now};
  const Affine after = parent.after * now;
  if (_shown.isInLastStep()) return {.transform = after, .after = after};
  // After a change of parent, the new parent's earlier place says nothing about where this node
  // stood, so the place noted by `removeChild` is used.
  const Affine before = _moved.isInLastStep() ? _screenBefore : parent.before * toParentBefore(now);
  return {.transform = drawnBetween(before, after, pivot(), std::max(parent.stepFraction, 0.0f)),
          .stepFraction = parent.stepFraction,
          .before = before,
          .after = after};
}

// A node that came on stage in the last step stood with its parent, unless it arrived along with
// another.
Affine Node::toParentBefore(const Affine& toParentNow) const {
  const bool hasStoodWithParent = _entered.isInLastStep() && !_arrived.isInLastStep();
  // A place set to the value it already had counts as changed; comparing the values spares a
  // second calculation.
  if (hasStoodWithParent || !_place.changedInLastStep() || _place.before() == _place.now()) {
    return toParentNow;
  }
  return placement(_place.before());
}

// Where the pictures after this step take the node to have stood before it.
Affine Node::toWorldBeforeThisStep() const {
  // A second removal in the same step keeps the place noted by the first.
  if (_moved.isInThisStep()) return _screenBefore;
  const bool hasStoodWithParent = _entered.isInThisStep() && !_arrived.isInThisStep();
  const Affine own = placement(hasStoodWithParent ? _place.now() : _place.beforeThisStep());
  return _parent ? _parent->toWorldBeforeThisStep() * own : own;
}

// If `leaving` went from x 0 to 30 in this step, the shift is -30, and a node now at 330 is taken
// to have come from 300. The `_arrived` mark keeps the entry from overriding this.
void Node::arriveAlongWith(const Node& leaving) {
  const Vec2 shift = leaving._place.beforeThisStep().position - leaving.getPosition();
  Place before = _place.now();
  before.position += shift;
  _place.setBeforeThisStep(before);
  _arrived.set();
}

bool Node::hitTest(Vec2 screenPoint) const {
  return Rect{{}, _size}.contains(convertToNodeSpace(screenPoint));
}

// --- Tree ---

void Node::setLocalZOrder(int zOrder) {
  // Without a parent the order is only stored, for a later `addChild` without one. An unchanged
  // order keeps the node's place among its peers.
  if (std::exchange(_zOrder, zOrder) == zOrder || !_parent) return;
  // Keeps the node alive while the list has let go of it.
  Handle<Node> self = this;
  std::erase(_parent->_children, this);
  _parent->insertChild(std::move(self));
}

void Node::insertChild(Handle<Node> child) {
  // Past all equals, so that later arrivals draw on top: a new 0 among 0, 0, 5 goes in third.
  const auto place = std::ranges::upper_bound(_children, child->_zOrder, {}, &Node::_zOrder);
  _children.insert(place, std::move(child));
}

void Node::addChild(Node* child) {
  addChild(child, child ? child->_zOrder : 0);
}

void Node::addChild(Node* child, int zOrder) {
  // A running node without a parent, such as a scene on stage, is in use as well.
  if (!child || child->_parent || child->_isRunning || child == this) {
    engineLog.error("cannot add {} to \"{}\"", child ? "a node that is in use" : "null", _name);
    return;
  }
  child->_zOrder = zOrder;
  child->_parent = this;
  insertChild(child);
  if (_isRunning) child->onEnter();
  // Asked anew, since `onEnter` may have taken the child off again.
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
  // Must come before the parent is cleared, because the screen place is worked out through the
  // ancestors. Only a visible node that is kept for further use needs it.
  if (child->_isRunning && !withCleanup && child->isVisibleInTree()) {
    child->_screenBefore = child->toWorldBeforeThisStep();
    child->_formerParent = this;
    child->_left.set();
  }
  // The list may hold the last handle, and the child is still used below.
  autorelease(child);
  std::erase(_children, child);
  child->_parent = nullptr;
  if (child->_isRunning) child->onExit();
  if (withCleanup) child->cleanup();
}

// Searches afresh after each removal, since `onExit` may change the list.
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
  // Timers have their own list, which `stopAllActions` does not touch.
  _timers.clear();
  for (Node* child : _children) child->cleanup();
}

// --- Life on stage ---

// The call may add and remove children.
template <class Call>
void Node::forEachChildSafely(Call call) {
  // The copy also keeps each child alive during its call. Children removed meanwhile are skipped,
  // and those added meanwhile are not visited: `addChild` has already let them enter.
  for (Node* child : std::vector(_children)) {
    if (child->_parent == this) call(*child);
  }
}

void Node::onEnter() {
  _isRunning = true;
  _isPaused = false;
  _entered.set();
  if (_left.isInThisStep() && _parent != _formerParent) _moved.set();
  forEachChildSafely([this](Node& child) {
    // An earlier child's callback may have taken this node off the stage, or added a sibling anew,
    // which must not enter twice.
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

// Stops one action at most, the first with this tag.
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
  // Last, so a timer set by an action or by `update` already counts this step; one set by another
  // timer waits for the next.
  stepAll(_timers, dt);
}

void Node::stepAll(std::vector<Handle<Action>>& actions, float dt) {
  // Steps a copy, which keeps an action alive even if it stops itself. Those stopped by an earlier
  // one are skipped, and new ones wait for the next round.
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
  Brush brush = placedIn(parent);
  brush.tint = _tint * parent.tint;
  // Without cascading the children are drawn in full even when the node itself is transparent, so
  // they must still be visited.
  if (_cascades && brush.tint.a == 0) return;
  drawWithChildren(renderer, brush);
}

void Node::drawWithChildren(Renderer& renderer, const Brush& brush) {
  if (_children.empty()) return draw(renderer, brush);
  const std::optional<Rect> clip = clippingRect();
  if (clip) renderer.pushClip(brush.transform.bounds(*clip));

  Brush passedOn = brush;
  passedOn.tint = _cascades ? brush.tint : WHITE;
  passedOn.blend = Blend::Normal;
  // With z-orders -2, -1, 0, 3 this points at the 0: the first two are drawn, then the node, then
  // the rest.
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
    // Goes on until the z-order changes or the list ends, then draws the lifted children of that
    // whole group. With A and B at 0 and C at 1: A, B, their lifted children, then C.
    if (++child != children.end() && (*child)->_zOrder == (*peers)->_zOrder) continue;
    for (; peers != child; ++peers) (*peers)->visitLiftedChildren(renderer, brush);
  }
}

void Node::visitLiftedChildren(Renderer& renderer, const Brush& parent) {
  if (!_isVisible) return;
  for (Node* child : _children) {
    if (!child->_isLifted) continue;
    // Worked out only when a lifted child turns up, as most of `visit`'s result for this node is
    // gone by now.
    Brush passedOn = placedIn(parent);
    passedOn.tint = _cascades ? _tint * parent.tint : WHITE;
    child->visit(renderer, passedOn);
  }
}

}  // namespace engine
