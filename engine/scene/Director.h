#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace engine {

// The window that the game asks its host for.
struct View {
  std::string title;
  Size frameSize;
};

// Runs the stack of scenes. The host calls `step` and `draw`; the game changes scenes.
//
// The stack changes at once, but the stage follows only between the phases of a step, so a scene
// may be replaced from anywhere, and several changes in one frame add up. A scene is cleaned up
// when it leaves the stage and is no longer anywhere in the stack.
class Director {
 public:
  static Director& get();

  const std::optional<View>& getView() const { return _view; }
  void setView(View view) { _view = std::move(view); }

  // The size of the screen in points. It keeps its shape in a window of any other: see `Letterbox`.
  Size getDesignResolution() const { return _designResolution; }
  void setDesignResolution(Size size) { _designResolution = size; }

  // Whether the draw calls and live nodes are shown in a corner.
  void setDisplayStats(bool shown) { _showsStats = shown; }

  float getAnimationInterval() const { return _animationInterval; }
  void setAnimationInterval(float seconds) { _animationInterval = seconds; }

  // While stopped, `step` moves nothing.
  void stopAnimation() { _isAnimating = false; }
  void startAnimation() { _isAnimating = true; }

  Scene* getRunningScene() const { return _running; }
  void runWithScene(Scene* scene) { pushScene(scene); }
  void pushScene(Scene* scene);
  void replaceScene(Scene* scene);
  void popScene();

  // Fades to black, replaces the scene, and fades in again. Meanwhile no scene gets input.
  void replaceSceneWithFade(Scene* scene, float duration);

  // The host's own dialog, or null. It lies above every scene, which stands still meanwhile, and
  // takes all input.
  void setDialog(Node* dialog);
  Node* getDialog() const { return _dialog; }

  // Asks for the end, which comes with the next step. Safe on any thread.
  void end();
  bool hasEnded() const { return _hasEnded; }

  // One frame: ends if asked to, advances unless stopped, and lets go of the pooled objects. Each
  // call counts as a step, moved or not, so that a picture after it never shows an older one's
  // motion.
  void step(float dt);
  void advance(float dt);

  // Into the picture that the `Letterbox` finds in the framebuffer's pixels. The picture lies
  // `stepFraction` (0 to 1) of the way from the step before the last to the last; at 1 it shows
  // every node exactly where it is.
  void draw(Renderer& renderer, int pixelWidth, int pixelHeight, float stepFraction = 1.0f);

  Input& input() { return _input; }

  // The dialog if there is one, else the running scene.
  Node* frontmost() const;

  // The same, but null while the scene is on its way out, so that it cannot be left twice.
  Node* inputRoot() const;

  // Takes everything off the stage and the stack, and returns to the first state.
  void reset();

 private:
  struct Fade {
    Handle<Scene> next;  // null once it is on stage
    float duration = 0;
    float elapsed = 0;
  };

  Director() = default;

  void followStack();
  void advanceFade(float dt);
  void drawFade(Renderer& renderer) const;
  void tickTree(Node& root, float dt);
  void collectTicking(Node& node);
  void drawStats(Renderer& renderer) const;

  std::optional<View> _view;
  Size _designResolution{1280, 720};
  float _animationInterval = 1.0f / 60;
  bool _showsStats = false;
  bool _isAnimating = true;
  bool _hasEnded = false;

  std::vector<Handle<Scene>> _stack;
  std::vector<Handle<Scene>> _dropped;  // out of the stack since the stage last followed it
  Handle<Scene> _running;
  std::optional<Fade> _fade;
  Handle<Node> _dialog;
  std::vector<Handle<Node>> _ticking;
  Input _input;
};

}  // namespace engine
