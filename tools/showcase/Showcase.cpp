/*
 * Builds one scene from a layout file whose named nodes serve as slots: shapes, clipped pictures,
 * a label and a tile map are hung into them, and a button there is wired to a counter. The host
 * gets the application from start; once launched, it sets the view, then builds and runs the
 * scene. Animation stops while the application is in the background.
 */
#include "tools/showcase/Showcase.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TileLayer.h"
#include "engine/ui/Layout.h"

namespace showcase {
namespace {

using namespace engine;

// Turns the point (0, radius) about the origin in equal steps; with 5 sides the corners lie at 0,
// 72, 144, 216 and 288 degrees.
Node* polygon(int sides, float radius, Color color) {
  std::vector<Vec2> corners;
  for (int i = 0; i < sides; ++i) {
    corners.push_back(Affine::placement({}, 360.0f * i / sides, {1, 1})({0, radius}));
  }
  DrawNode* shape = DrawNode::create();
  shape->drawPolygon(std::move(corners), color);
  return shape;
}

// A full turn ends at the angle where it began, so the repeats join without a jump. Returns the
// same node, so that calls can be nested.
Node* spinning(Node* node) {
  node->runAction(act::repeatForever(act::rotateBy(6, 360)));
  return node;
}

Node* pictureThroughHexagon(bool inverted) {
  ClippingNode* window = ClippingNode::create(polygon(6, inverted ? 36 : 70, WHITE));
  window->setInverted(inverted);
  window->addChild(spinning(Sprite::create("ui/backdrop_dusk.png")));
  window->getChildren().front()->setScale(inverted ? 0.11f : 0.25f);
  return window;
}

Node* tiles() {
  const MapInfo map = MapInfo::load("data/map/map001_01.tmx");
  Node* node = Node::create();
  for (const TileLayerInfo& layer : map.layers) node->addChild(TileLayer::create(layer, map));
  node->setScale(0.3f);
  // The second move undoes the first, so the map does not drift however often this repeats.
  node->runAction(
      act::repeatForever(act::sequence({act::moveBy(8, {-1200, 0}), act::moveBy(8, {1200, 0})})));
  return node;
}

// The caption's text is itself the counter, so it must start as a whole number, or std::stoi
// throws. Only the end of a touch counts: "0" becomes "1" on release.
void countPresses(const ui::Layout& ui) {
  ui.get("button")->setTouchListener(
      [count = ui.get<ui::Caption>("count")](ui::Widget*, TouchPhase phase, const Touch&) {
        if (phase != TouchPhase::Ended) return;
        count->setString(std::to_string(std::stoi(count->getString()) + 1));
      });
}

Scene* showcaseScene() {
  const ui::Layout ui = ui::Layout::load("tools/showcase.json");
  ui.get("shape")->addChild(spinning(polygon(5, 60, {255, 194, 51, 200})));
  ui.get("mask")->addChild(pictureThroughHexagon(/*inverted=*/false));
  ui.get("hole")->addChild(pictureThroughHexagon(/*inverted=*/true));
  ui.get("label")->addChild(spinning(Label::create("忍 Label", {.outlineWidth = 2})));
  ui.get("map")->addChild(tiles());
  countPresses(ui);
  Scene* scene = Scene::create();
  scene->addChild(ui.root());
  return scene;
}

class Showcase : public Application {
 public:
  bool applicationDidFinishLaunching() override {
    Director& director = Director::get();
    director.setView({"Showcase", director.getDesignResolution()});
    director.setDisplayStats(true);
    director.runWithScene(showcaseScene());
    return true;
  }
  void applicationDidEnterBackground() override { Director::get().stopAnimation(); }
  void applicationWillEnterForeground() override { Director::get().startAnimation(); }
};

}  // namespace

std::unique_ptr<Application> start() {
  return std::make_unique<Showcase>();
}

}  // namespace showcase
