#include "tools/bench/Drawn.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/anim/ParticleSystem.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "game/RunScene.h"
#include "tools/drive/ScratchFolder.h"
#include "tools/drive/Script.h"
#include "tools/drive/pilot/Autopilot.h"

namespace bench {
namespace {

using drive::Autopilot;
using drive::Driver;
using drive::Failure;
using engine::Color;
using engine::Director;
using engine::Node;
using engine::Vec2;
using Marks = std::vector<Color>;
using Places = std::vector<Vec2>;

constexpr std::array FRACTIONS{0.0f, 0.25f, 0.5f, 0.75f};
constexpr int ON_TOP = std::numeric_limits<int>::max();

constexpr std::string_view ACHIEVEMENT_DRAG_AREA = "11322";
constexpr float DRAG_PER_STEP = 150;  // a row and a half, down and back, past the rows in view
constexpr int DRAG_STEPS = 8;

constexpr float LAYER_STEP = -90;  // as a list that scrolls
constexpr float CHILD_JUMP = 240;
constexpr int JUMPS = 4;
constexpr float STEADY_LAYER_STEP = 20;
constexpr float NEAR_SEAM = 100;  // points before the next chunk is laid
constexpr double LONGEST_WAIT_SECONDS = 60;

// A colour in which nothing else is drawn, for each thing followed.
Color markColour(int index) {
  return {1, 2, static_cast<std::uint8_t>(3 + index)};
}

// A point whose quad shows where the renderer draws what holds it.
Node* addMark(Node& holder, Vec2 place, Color colour) {
  engine::DrawNode* mark = engine::DrawNode::create();
  mark->drawPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, colour);
  mark->setPosition(place);
  holder.addChild(mark, ON_TOP);
  return mark;
}

// The first corner of the first quad of each colour in the picture at that fraction of the way
// from the step before the last to the last.
Places whereDrawn(const Marks& marks, float stepFraction) {
  engine::Renderer* renderer = engine::Renderer::current();
  if (!renderer) throw Failure("nothing has been drawn yet");
  std::vector<std::optional<Vec2>> found(marks.size());
  renderer->watchQuads([&](const engine::Quad& quad) {
    const auto mark = std::ranges::find(marks, quad[0].color);
    const auto index = static_cast<size_t>(mark - marks.begin());
    if (mark != marks.end() && !found[index]) found[index] = quad[0].position;
  });
  Director::get().draw(*renderer, renderer->pixelWidth(), renderer->pixelHeight(), stepFraction);
  renderer->watchQuads(nullptr);
  glFinish();  // or the pictures pile up in the driver
  Places places;
  for (const std::optional<Vec2>& place : found) {
    if (!place) throw Failure(fmt::format("mark {} was not drawn", places.size()));
    places.push_back(*place);
  }
  return places;
}

// The farthest that the pictures between the last two steps draw a mark from where it is due.
double offTheWay(const Marks& marks, const Places& before, const Places& after) {
  double farthest = 0;
  for (const float fraction : FRACTIONS) {
    const Places drawn = whereDrawn(marks, fraction);
    for (size_t i = 0; i < marks.size(); ++i) {
      const bool isJump = before[i].distanceTo(after[i]) > Node::FARTHEST_STEP;
      const Vec2 due = isJump ? after[i] : before[i] + (after[i] - before[i]) * fraction;
      farthest = std::max<double>(farthest, drawn[i].distanceTo(due));
    }
  }
  return farthest;
}

void step(Driver& driver, Autopilot& pilot) {
  pilot.touch();
  driver.step();
}

double childJumpingInMovingLayer(Driver& driver, Autopilot& pilot, Node& scene) {
  Node* layer = Node::create();
  layer->setPosition(640, 360);
  scene.addChild(layer, ON_TOP);
  const Marks marks{markColour(0)};
  Node* child = addMark(*layer, {10, 0}, marks[0]);
  step(driver, pilot);
  double farthest = 0;
  for (int jump = 0; jump < JUMPS; ++jump) {
    const Places before = whereDrawn(marks, 1);
    layer->setPositionX(layer->getPositionX() + LAYER_STEP);
    child->setPositionX(child->getPositionX() + (jump % 2 ? -CHILD_JUMP : CHILD_JUMP));
    step(driver, pilot);
    farthest = std::max(farthest, offTheWay(marks, before, whereDrawn(marks, 1)));
  }
  layer->removeFromParent();
  return farthest;
}

// Handed from a moving layer to the still scene, where it stands on the screen, it moves on with
// the layer for a step.
double childHandedOutOfMovingLayer(Driver& driver, Autopilot& pilot, Node& scene) {
  Node* layer = Node::create();
  layer->setPosition(640, 300);
  scene.addChild(layer, ON_TOP);
  const Marks marks{markColour(0)};
  const engine::Handle<Node> mark = addMark(*layer, {10, 0}, marks[0]);
  step(driver, pilot);
  const Places before = whereDrawn(marks, 1);
  layer->setPositionX(layer->getPositionX() + STEADY_LAYER_STEP);
  const Vec2 screenPlace = mark->convertToWorldSpace({});
  mark->removeFromParent(false);
  scene.addChild(mark, ON_TOP);
  mark->setPosition(scene.convertToNodeSpace(screenPlace));
  step(driver, pilot);
  const double farthest = offTheWay(marks, before, whereDrawn(marks, 1));
  layer->removeFromParent();
  mark->removeFromParent();
  return farthest;
}

// An emitter of one still particle of that colour, which lives longer than the measure.
engine::ParticleSystem* stillParticle(const drive::ScratchFolder& folder, Color colour) {
  const std::string path = folder.path() / fmt::format("still{}.particles.json", colour.b);
  std::ofstream(path) << fmt::format(
      R"({{ "sheets": ["ui/ui_menu.plist"], "frames": ["ui_petal.png"], "burst": 1, "life": 9,
            "colors": ["#{:02x}{:02x}{:02x}"] }})",
      colour.r, colour.g, colour.b);
  return engine::ParticleSystem::create(path);
}

// Their particles, born in the last step whatever they move with, stood with the layer a step ago.
double newEmittersInMovingLayer(Driver& driver, Autopilot& pilot, Node& scene) {
  using Type = engine::ParticleSystem::PositionType;
  const drive::ScratchFolder folder;
  Node* layer = Node::create();
  layer->setPosition(640, 200);
  scene.addChild(layer, ON_TOP);
  const Color layerMark = markColour(0);
  addMark(*layer, {}, layerMark);
  step(driver, pilot);

  Marks particles;
  for (const Type type : {Type::Relative, Type::Free}) {
    particles.push_back(markColour(static_cast<int>(particles.size()) + 1));
    engine::ParticleSystem* emitter = stillParticle(folder, particles.back());
    emitter->setPositionType(type);
    emitter->setPosition(60, 60 * static_cast<float>(particles.size()));
    layer->addChild(emitter);
  }
  const Vec2 layerBefore = whereDrawn({layerMark}, 1)[0];
  layer->setPositionX(layer->getPositionX() + STEADY_LAYER_STEP);
  step(driver, pilot);
  Marks marks{layerMark};
  marks.insert(marks.end(), particles.begin(), particles.end());
  Places after = whereDrawn(marks, 1);
  const Vec2 layerStep = after[0] - layerBefore;
  after.erase(after.begin());
  Places before;
  for (const Vec2 place : after) before.push_back(place - layerStep);
  const double farthest = offTheWay(particles, before, after);
  layer->removeFromParent();
  return farthest;
}

// Where the chunk to come will lie, a mark on the chunk under the hero stands for it until it is
// laid.
double chunkEntering(Driver& driver, Autopilot& pilot, run::ChunkChain& course) {
  const int longest = Driver::framesIn(LONGEST_WAIT_SECONDS);
  for (int frame = 0; !course.next().main || course.nextMapX() > NEAR_SEAM; ++frame) {
    if (frame > longest) throw Failure("no chunk comes near the seam");
    step(driver, pilot);
  }
  const Marks seam{markColour(0)};
  const Marks chunk{markColour(1)};
  // The chunk under the hero leaves, and may be freed, as the next is laid.
  const engine::Handle<Node> seamMark =
      addMark(course.curMap(), {course.nextMapX() - course.mapX(), 0}, seam[0]);
  const engine::Handle<Node> chunkMark = addMark(*course.next().main, {}, chunk[0]);
  const int passed = course.chunksPassed();
  Places before;
  for (int frame = 0; course.chunksPassed() == passed; ++frame) {
    if (frame > longest) throw Failure("the next chunk is never laid");
    before = whereDrawn(seam, 1);
    step(driver, pilot);
  }
  const double farthest = offTheWay(chunk, before, whereDrawn(chunk, 1));
  seamMark->removeFromParent();
  chunkMark->removeFromParent();
  return farthest;
}

}  // namespace

DrawnCase measureRecycledRow(Driver& driver, Node& achievements) {
  Node* list = achievements.findByName("list");
  if (!list) throw Failure("there is no list on stage");
  Marks marks;
  std::vector<Node*> added;
  for (Node* row : list->getChildren()) {
    marks.push_back(markColour(static_cast<int>(marks.size())));
    added.push_back(addMark(*row, {}, marks.back()));
  }
  driver.run(fmt::format("down {}", ACHIEVEMENT_DRAG_AREA));
  const std::string finger(ACHIEVEMENT_DRAG_AREA);
  double farthest = 0;
  for (int drag = 0; drag < DRAG_STEPS; ++drag) {
    const Places before = whereDrawn(marks, 1);
    driver.slide(finger, {0, drag % 2 ? -DRAG_PER_STEP : DRAG_PER_STEP});
    driver.step();
    farthest = std::max(farthest, offTheWay(marks, before, whereDrawn(marks, 1)));
  }
  driver.lift(finger);
  for (Node* mark : added) mark->removeFromParent();
  return {"recycled row", farthest};
}

std::vector<DrawnCase> measureDrawnInRun(Driver& driver) {
  run::RunScene* scene = run::RunScene::running();
  if (!scene) throw Failure("there is no run to measure in");
  Autopilot pilot(driver);
  std::vector<DrawnCase> cases;
  cases.push_back({"jumping child", childJumpingInMovingLayer(driver, pilot, *scene)});
  cases.push_back({"handed child", childHandedOutOfMovingLayer(driver, pilot, *scene)});
  cases.push_back({"new emitters", newEmittersInMovingLayer(driver, pilot, *scene)});
  cases.push_back({"entering chunk", chunkEntering(driver, pilot, scene->world().stage.course)});
  return cases;
}

}  // namespace bench
