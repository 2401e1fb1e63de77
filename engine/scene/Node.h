#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Action.h"
#include "engine/scene/Stepped.h"
#include "engine/scene/Touch.h"

namespace engine {

class Renderer;
struct Brush;

// One element of the scene tree. A parent keeps its children alive.
//
// A node's own space has its origin at the bottom left corner of its box (`getContentSize`); its
// anchor point, a fraction of that box, lies at its position in the parent's space. Children draw
// by z-order, then by arrival; those below z 0 draw under their parent.
//
// A node is running while its scene is on stage. Only then, and unless it is paused, does it get
// frames and input. It may remove itself, or anything else, from inside any of its callbacks.
//
// A picture may lie between two steps. A node is then drawn between its screen places before the
// last step and now, unless that was a jump: see `toWorldAt`.
class Node : public Ref {
 public:
  static constexpr int NO_TAG = -1;

  // A node whose screen place moves farther than this in one step has jumped, and is drawn where it
  // is now rather than on its way there: 12 000 points a second at 60 steps, beyond anything that
  // moves on its own, and short of the jump back of a row that a list recycles.
  static constexpr float FARTHEST_STEP = 200;  // points

  using KeyListener = std::function<void(std::string_view key, bool isPressed)>;

  static Node* create() { return make<Node>(); }
  Node();
  ~Node() override;

  // Nodes alive in the process.
  static int liveCount();

  // --- Place and look ---

  Vec2 getPosition() const { return _place.now().position; }
  float getPositionX() const { return _place.now().position.x; }
  float getPositionY() const { return _place.now().position.y; }
  void setPosition(Vec2 position) { willMove().position = position; }
  void setPosition(float x, float y) { willMove().position = {x, y}; }
  void setPositionX(float x) { willMove().position.x = x; }
  void setPositionY(float y) { willMove().position.y = y; }

  float getRotation() const { return _place.now().rotation; }
  void setRotation(float clockwiseDegrees) { willMove().rotation = clockwiseDegrees; }

  float getScale() const { return _place.now().scale.x; }
  Vec2 getScaleXY() const { return _place.now().scale; }
  void setScale(float scale) { willMove().scale = {scale, scale}; }
  void setScale(float x, float y) { willMove().scale = {x, y}; }

  void setAnchorPoint(Vec2 anchor) { _anchor = anchor; }

  Size getContentSize() const { return _size; }
  void setContentSize(Size size) { _size = size; }

  bool isVisible() const { return _isVisible; }
  void setVisible(bool visible) {
    if (visible && !_isVisible) _shown.set();
    _isVisible = visible;
  }
  bool isVisibleInTree() const;  // and so are all its ancestors

  int getOpacity() const { return _tint.a; }
  void setOpacity(float opacity) { _tint.a = Color::channel(opacity); }  // clamped to 0..255
  Color getColor() const { return _tint.withAlpha(255); }
  void setColor(Color color) { _tint = color.withAlpha(_tint.a); }

  // Whether colour and opacity also apply to the children. Widgets and armatures do so.
  void setCascading(bool cascades) { _cascades = cascades; }

  Affine toParent() const;
  Affine toWorld() const;

  // Where `visit` draws the node in a picture that lies `stepFraction` of the way from the step
  // before the last (0) to the last (1): on the straight way between its screen places before the
  // last step and now, or now where that way is a jump. A node that came on stage in the last step
  // stood with its parent, unless it was moved there from another parent in that step without
  // clean-up: then it stood where it was on the screen. One shown again in the last step, with all
  // it holds, stands where it is. At 1, past it, or at NaN it is `toWorld`.
  Affine toWorldAt(float stepFraction) const;

  // For a node that comes on stage in this step in the place of `leaving`: it is drawn between
  // this step and the last as if it had moved along with that node, rather than with its parent.
  void arriveAlongWith(const Node& leaving);
  Vec2 convertToWorldSpace(Vec2 point) const { return toWorld()(point); }
  Vec2 convertToNodeSpace(Vec2 screenPoint) const { return toWorld().inverse()(screenPoint); }
  Rect getBoundingBox() const { return toParent().bounds({{}, _size}); }

  // --- Tree. Names and tags need not be unique: a search gives the first in drawing order. ---

  const std::string& getName() const { return _name; }
  void setName(std::string_view name) { _name = name; }
  int getTag() const { return _tag; }
  void setTag(int tag) { _tag = tag; }
  int getLocalZOrder() const { return _zOrder; }
  void setLocalZOrder(int zOrder);

  Node* getParent() const { return _parent; }

  // In drawing order. Copy the list before a loop that adds or removes children.
  const std::vector<Handle<Node>>& getChildren() const { return _children; }

  // Adding null, or a node that has a parent, logs an error and changes nothing.
  void addChild(Node* child);
  void addChild(Node* child, int zOrder);
  void addChild(Node* child, int zOrder, int tag);
  void addChild(Node* child, int zOrder, std::string_view name);

  // Direct children; null when there is none.
  Node* getChildByTag(int tag) const;
  Node* getChildByName(std::string_view name) const;

  // This node or any descendant, depth first; null when there is none.
  Node* findByTag(int tag);
  Node* findByName(std::string_view name);

  // A removed node lives at least until the end of the frame. Clean-up stops its actions and
  // everything scheduled, and those of its descendants.
  void removeFromParent(bool withCleanup = true);
  void removeChild(Node* child, bool withCleanup = true);
  void removeChildrenByName(std::string_view name);
  void removeChildrenByTag(int tag);
  void removeAllChildren();
  void cleanup();

  // --- Life on stage ---

  bool isRunning() const { return _isRunning; }

  // An override calls the base, which passes the call on to the children.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExit();

  // For this node alone. Entering the stage resumes a node.
  void pause() { _isPaused = true; }
  void resume() { _isPaused = false; }
  bool isPaused() const { return _isPaused; }
  bool isActive() const { return _isRunning && !_isPaused; }

  // --- Frames. In each, a node gets its actions, `animate`, `update` and timers, before its
  // children get theirs. ---

  void scheduleUpdate() { _wantsUpdate = true; }
  void unscheduleUpdate() { _wantsUpdate = false; }
  bool isUpdateScheduled() const { return _wantsUpdate; }
  virtual void update(float /*dt*/) {}

  // A timer, which passes its callback the seconds since it was set.
  void scheduleOnce(std::function<void(float)> callback, float delay);

  void runAction(Action* action);
  void stopAllActions() { _actions.clear(); }
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;

  // --- Input ---

  bool isTouchEnabled() const { return _isTouchEnabled; }
  void setTouchEnabled(bool enabled) { _isTouchEnabled = enabled; }

  // Whether a touch at this screen point lies on the node: by default, inside its box.
  virtual bool hitTest(Vec2 screenPoint) const;

  // The topmost visible, active and touch-enabled node under a new touch gets all its phases.
  virtual void onTouch(TouchPhase /*phase*/, const Touch& /*touch*/) {}

  // Answering false shares each touch with the node that lies next under it.
  virtual bool swallowsTouches() const { return true; }

  // Asked of each ancestor when a descendant's touch moves. Answering true cancels the touch there
  // and begins it here: how a scroll view takes a drag away from a button.
  virtual bool takesOverTouch(const Touch& /*touch*/) const { return false; }

  // Asked of the node under the pointer, then of its ancestors, when the wheel turns. Answering
  // true gives it a drag of that way, in screen points, from the pointer. The drag is cancelled
  // rather than lifted, so that it presses nothing.
  virtual bool takesWheel(Vec2 /*way*/) const { return false; }

  // Whether the wheel goes on to what lies under the node, as it does under a button.
  virtual bool passesWheel() const { return false; }

  // Whether this key presses the node as a finger at its centre would.
  virtual bool answersKey(std::string_view /*key*/) const { return false; }

  // Hears every key that no node answers, while the node is active. Clean-up leaves it in place.
  void setKeyListener(KeyListener listener) { _keyListener = std::move(listener); }

  // For the node that holds `Input`'s text focus.
  virtual void onTextInput(std::string_view /*utf8*/) {}
  virtual void onEditingKey(std::string_view /*key*/) {}

  // The area, in the node's own space, outside which its children are neither drawn nor touched.
  virtual std::optional<Rect> clippingRect() const { return std::nullopt; }

  // --- Drawing ---

  // Draws the node and its subtree, given the parent's transform and the tint that it passes on.
  void visit(Renderer& renderer, const Brush& parent);

  // A lifted node is drawn only after all its parent's siblings of the same z-order, so it needs a
  // grandparent. The glows of a crowd of coins are then one batch, and the coins another.
  void setLifted(bool lifted) { _isLifted = lifted; }

 protected:
  // The node's own picture, in its own space.
  virtual void draw(Renderer& /*renderer*/, const Brush& /*brush*/) {}

  // The node's picture among its children's. An override can wrap it, as clipping does.
  virtual void drawWithChildren(Renderer& renderer, const Brush& brush);

  // Motion that belongs to the node's look, such as an armature's. Unlike `update` it outlasts
  // clean-up, so that a cached screen moves again when it returns to the stage.
  void setAnimated(bool animated) { _isAnimated = animated; }
  virtual void animate(float /*dt*/) {}

  // Whether the node came on stage or into view in the last step, so that its look shows as now.
  bool isNewInLastStep() const { return _entered.isInLastStep() || _shown.isInLastStep(); }

 private:
  friend class Director;
  friend class Input;

  // What a step may move, and what a picture between steps interpolates.
  struct Place {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;

    bool operator==(const Place&) const = default;
  };

  Place& willMove() { return _place.change(); }

  Vec2 pivot() const { return {_anchor.x * _size.width, _anchor.y * _size.height}; }
  Affine placement(const Place& place) const;
  Affine toParentBefore(const Affine& toParentNow) const;
  Affine toWorldBeforeThisStep() const;
  Brush placedIn(const Brush& parent) const;
  Brush placedInWorld(float stepFraction) const;

  void insertChild(Handle<Node> child);
  template <class Call>
  void forEachChildSafely(Call call);
  bool needsFrames() const;
  void tick(float dt);
  void stepAll(std::vector<Handle<Action>>& actions, float dt);
  static void visitChildren(std::span<const Handle<Node>> children, Renderer& renderer,
                            const Brush& brush);
  void visitLiftedChildren(Renderer& renderer, const Brush& parent);

  Stepped<Place> _place;
  StepMark _entered;                    // the stage
  StepMark _arrived;                    // along with another node
  StepMark _left;                       // a parent, still running
  StepMark _moved;                      // to another parent, in the step in which it left one
  const Node* _formerParent = nullptr;  // only to tell it from the next
  Affine _screenBefore;                 // in the step in which it left
  StepMark _shown;
  Vec2 _anchor;
  Size _size;
  Color _tint;
  int _zOrder = 0;
  int _tag = NO_TAG;
  int _exitCount = 0;  // tells a held touch that its node has been off stage meanwhile
  bool _isVisible = true;
  bool _cascades = false;
  bool _isLifted = false;
  bool _isRunning = false;
  bool _isPaused = false;
  bool _wantsUpdate = false;
  bool _isAnimated = false;
  bool _isTouchEnabled = false;

  Node* _parent = nullptr;
  std::vector<Handle<Node>> _children;
  std::vector<Handle<Action>> _actions;
  std::vector<Handle<Action>> _timers;
  std::string _name;
  KeyListener _keyListener;
};

}  // namespace engine
