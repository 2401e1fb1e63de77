/*
 * Builds a node that shows one asset, chosen by the ending of its name. Pictures and maps are put
 * together directly, while armatures, particles and layouts first run for a while in `advance`,
 * which takes over the Director's scene. Sheets and armatures become several boxes that `flow`
 * sets out on a page by their content sizes, so a box needs its size before it goes there.
 */
#include "tools/preview/Exhibits.h"

#include <charconv>

#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TileLayer.h"
#include "engine/ui/Layout.h"

namespace preview {
namespace {

using namespace engine;

constexpr Size SCREEN{1280, 720};
constexpr float FRAME_SECONDS = 1.0f / 60;
constexpr float GAP = 10;
constexpr float CAPTION_HEIGHT = 16;
constexpr Color GUIDE{255, 255, 255, 60};
constexpr Color OBJECT{255, 0, 160, 90};

Node* boxOf(Size size) {
  Node* box = Node::create();
  box->setContentSize(size);
  return box;
}

Node* placed(Node* node, Vec2 position) {
  node->setPosition(position);
  return node;
}

Node* caption(std::string_view text) {
  Label* label = Label::create(text, {.fontSize = 12, .font = Font::Plain, .outlineWidth = 1});
  label->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
  return label;
}

Node* patch(const Rect& rect, Color color) {
  DrawNode* shape = DrawNode::create();
  shape->drawSolidRect(rect, color);
  return shape;
}

// Lays boxes out like words on a page.
Node* flow(const std::vector<Node*>& boxes, float pageWidth) {
  Node* lines = Node::create();
  // The pen marks the top left of the next box, and y goes down from 0 into the negative.
  Vec2 pen{GAP, -GAP};
  Size extent;
  for (Node* box : boxes) {
    const Size size = box->getContentSize();
    // The first box of a line never wraps, however wide it is, so a page width of 0 puts each box
    // on its own line. A new line starts below the lowest box so far.
    if (pen.x > GAP && pen.x + size.width > pageWidth) pen = {GAP, -extent.height};
    lines->addChild(placed(box, {pen.x, pen.y - size.height}));
    pen.x += size.width + GAP;
    // A box 100 high on the first line, where the pen is at -10, gives 100 + 10 + 10 = 120, so the
    // next line begins at -120.
    extent = {std::max(extent.width, pen.x), std::max(extent.height, size.height + GAP - pen.y)};
  }
  Node* page = boxOf(extent);
  page->addChild(placed(lines, {0, extent.height}));
  return page;
}

Node* picture(const SpriteFrame* frame) {
  Node* box = boxOf(frame->size);
  box->addChild(placed(make<Sprite>(frame), frame->size.centre()));
  return box;
}

Node* sheet(const std::string& path, const Json& descriptor) {
  frames::addSheet(path);
  std::vector<Node*> boxes;
  for (const auto& [name, unused] : descriptor["frames"].members()) {
    const SpriteFrame* frame = frames::named(name);
    Node* label = caption(name.substr(0, name.rfind('.')));
    Node* box = boxOf({std::max(frame->size.width, label->getContentSize().width),
                       frame->size.height + CAPTION_HEIGHT});
    box->addChild(patch({{0, CAPTION_HEIGHT}, frame->size}, GUIDE));
    box->addChild(placed(picture(frame), {0, CAPTION_HEIGHT}));
    box->addChild(label);
    boxes.emplace_back(box);
  }
  return flow(boxes, SCREEN.width);
}

// Lets the node's armatures and particles move for a while, apart from all else.
void advance(Node* node, float seconds) {
  Director& director = Director::get();
  Scene* stage = Scene::create();
  stage->addChild(node);
  director.replaceScene(stage);
  // The last step is only what is left: 0.04 s goes as two full frames and one of about 0.007 s.
  for (; seconds > 0; seconds -= FRAME_SECONDS) director.advance(std::min(seconds, FRAME_SECONDS));
  // Leaves the node without a parent, so that the caller can put it into a box of its own.
  node->removeFromParent();
}

// Poses at even steps of the movement, each with a cross at the armature's position.
Node* strip(const std::string& path, const Movement& movement, const Options& options) {
  const Size cell{options.cell[0], options.cell[1]};
  // A loop's end is its start again, so four poses stand at 0, 1/4, 1/2 and 3/4 of it; a movement
  // that plays once shows its end as well, at 0, 1/3, 2/3 and 1. The `max` keeps a single pose
  // from dividing by 0.
  const int steps = movement.loops ? options.poses : std::max(options.poses - 1, 1);
  Node* row = boxOf({cell.width * options.poses, cell.height});
  row->addChild(patch({{0, cell.height / 2}, {row->getContentSize().width, 1}}, GUIDE));
  for (int i = 0; i < options.poses; ++i) {
    const Vec2 middle = cell.centre() + Vec2{i * cell.width, 0};
    // Loaded anew for each pose, since each one is advanced from the start to its own time.
    Armature* armature = Armature::load(path, movement.name);
    row->addChild(patch({{middle.x, 0}, {1, cell.height}}, GUIDE));
    advance(armature, movement.duration * i / steps);
    row->addChild(placed(armature, middle));
  }
  row->addChild(caption(movement.name));
  return row;
}

Node* armature(const std::string& path, const Options& options) {
  const Armature* model = Armature::load(path);
  std::vector<Node*> rows;
  for (const auto& [name, movement] : model->data().movements) {
    if (options.movements.empty() || std::ranges::count(options.movements, name) > 0) {
      rows.emplace_back(strip(path, movement, options));
    }
  }
  return flow(rows, 0);
}

Node* particles(const std::string& path, const Options& options) {
  Node* screen = boxOf(SCREEN);
  ParticleSystem* emitter = ParticleSystem::create(path);
  if (emitter->getPosition() == Vec2()) emitter->setPosition(SCREEN.centre());
  screen->addChild(emitter);
  advance(screen, options.seconds);
  return screen;
}

ui::WidgetId idOf(std::string_view text) {
  int tag = 0;
  // Only a text that is a number right to its end is a tag: `12` is one, but `12a` is a name.
  const bool isTag = std::from_chars(text.begin(), text.end(), tag).ptr == text.end();
  return isTag ? ui::WidgetId(tag) : ui::WidgetId(text);
}

Node* layout(const std::string& path, const Options& options) {
  const ui::Layout ui = ui::Layout::load(path);
  for (const std::string& id : options.shown) ui.setVisible(idOf(id), true);
  // Comes after the shown ones, so an id in both lists ends up hidden.
  for (const std::string& id : options.hidden) ui.setVisible(idOf(id), false);
  for (const std::string_view assignment : options.texts) {
    // Splits at the first sign, so the text may hold more of them: `a=b=c` gives `a` the text
    // `b=c`.
    const size_t equals = assignment.find('=');
    ui.setText(idOf(assignment.substr(0, equals)), assignment.substr(equals + 1));
  }
  advance(ui.root(), options.seconds);
  const Rect bounds = ui.root()->getBoundingBox();
  Node* box = boxOf(bounds.isEmpty() ? SCREEN : bounds.size);
  // Brings the lower left corner of the bounds to that of the box: an origin of (-640, -360) means
  // a shift of (640, 360). With empty bounds, the root is shifted by half a screen instead.
  const Vec2 shift = bounds.isEmpty() ? SCREEN.centre() : -bounds.origin;
  box->addChild(placed(ui.root(), ui.root()->getPosition() + shift));
  return box;
}

Node* map(const std::string& path) {
  const MapInfo info = MapInfo::load(path);
  Node* box = boxOf({1.0f * info.columns * info.tileWidth, 1.0f * info.rows * info.tileHeight});
  for (const TileLayerInfo& layer : info.layers) box->addChild(TileLayer::create(layer, info));
  for (const ObjectGroup& group : info.objectGroups) {
    for (const MapObject& object : group.objects) {
      const Rect rect{{1.0f * object.x, 1.0f * object.y},
                      {1.0f * object.width, 1.0f * object.height}};
      box->addChild(patch(rect, OBJECT));
    }
  }
  return box;
}

}  // namespace

Node* exhibit(const std::string& asset, const Options& options) {
  if (asset.ends_with(".png") || asset.ends_with(".jpg")) return picture(frames::ofFile(asset));
  if (asset.ends_with(".ExportJson")) return armature(asset, options);
  if (asset.ends_with(".tmx")) return map(asset);
  // Any ending not named here is taken for a layout.
  if (!asset.ends_with(".plist")) return layout(asset, options);
  const Json descriptor = Json::load(asset);
  return descriptor.has("texture") ? sheet(asset, descriptor) : particles(asset, options);
}

}  // namespace preview
