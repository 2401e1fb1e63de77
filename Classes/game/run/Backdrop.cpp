/*
 * Builds one set of scenery at a time as layers of pictures, and scrolls it by sending each
 * picture that leaves on the left back to the right. The pictures are kept as plain pointers to
 * sprites that belong to the layers, so both lists are emptied together. drawCourseBackground only
 * chooses a set; it appears at the next showCourseBackground.
 */
#include "game/run/Backdrop.h"

#include <array>

#include "data/Random.h"
#include "data/SaveData.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/run/ZOrder.h"

namespace run {
namespace {

using engine::Node;
using engine::Sprite;

constexpr int FIRST_TAG = 560000;
constexpr float LANDMARK_RETURN_X = 1700;
constexpr int LANDMARK_RETURN_SPREAD = 500;

Sprite* createColourPlane(std::string_view file, engine::Size screen) {
  Sprite* plane = Sprite::create(file);
  plane->setAnchorPoint(engine::ANCHOR_BOTTOM_LEFT);
  // The scale is the screen size itself, so a picture one unit wide and high covers the screen.
  plane->setScale(screen.width, screen.height);
  return plane;
}

float wrapped(float x, const BackdropRow& row) {
  if (x >= row.wrapBelow) return x;
  if (row.returnsAtRandom) return LANDMARK_RETURN_X + randomInt(LANDMARK_RETURN_SPREAD);
  // Adding the length of the whole row keeps the spacing: with 3 pictures 1014 apart, one at -510
  // goes to 2532, which is 1014 beyond the last at 1518.
  return x + row.spacing * row.count;
}

}  // namespace

void Backdrop::setBackground(bgList set) {
  if (set == _shownBackground) return;
  removeBackground();
  // Must follow removeBackground, which resets this field to BG_NONE.
  _shownBackground = set;
  if (set == BG_NONE) return;

  const BackdropSet& content = backdropSet(set);
  addPictures(content);
  if (SaveData::_isHighQuality) addWeather(content);
}

void Backdrop::addPictures(const BackdropSet& content) {
  // Indexed by BackdropRow::Layer, so the order must match that enum.
  const std::array layers{addLayer("background", z::FAR_BACKDROP),
                          addLayer("middleground", z::MIDDLE_BACKDROP),
                          addLayer("frondGround", z::FRONT_BACKDROP)};
  if (!content.sheet.empty()) engine::frames::addSheet(content.sheet);
  if (!content.colourPlane.empty()) {
    layers[BackdropRow::FAR]->addChild(
        createColourPlane(content.colourPlane, _scene.getContentSize()));
  }
  for (const BackdropRow& row : content.rows) {
    // Tags continue from row to row, but the front row starts again at FIRST_TAG, so its tags do
    // not depend on the set. Tags can therefore repeat between layers.
    const int earlier = row.layer == BackdropRow::FRONT ? 0 : int(_pictures.size());
    addRow(*layers[row.layer], row, FIRST_TAG + earlier);
  }
}

void Backdrop::addWeather(const BackdropSet& content) {
  Node* weather = addLayer("groundeffect", z::WEATHER);
  if (_rules.hasWeather && !content.weather.empty()) {
    weather->addChild(engine::ParticleSystem::create(content.weather));
  }
}

void Backdrop::removeBackground() {
  for (Node* layer : _layers) layer->removeFromParent();
  _layers.clear();
  _pictures.clear();
  _shownBackground = BG_NONE;
}

void Backdrop::runBackground(float dt, float runSpeed) {
  // A row's speed is in units per second at the base speed: at double speed, 0.02 s moves a row of
  // 560 by 22.4.
  const float factor = runSpeed / _rules.baseSpeed * dt;
  for (const auto& [sprite, row] : _pictures) {
    sprite->setPositionX(wrapped(sprite->getPositionX() - factor * row->speed, *row));
  }
}

void Backdrop::drawCourseBackground() {
  static constexpr std::array CHOICES{BG_RAIN, BG_SAKURA, BG_MAPLE};
  // Draws until the set differs from the current one. SNOW is not among the choices, so a run that
  // starts on it takes the first draw.
  const bgList before = _courseBackground;
  while (_courseBackground == before) _courseBackground = CHOICES[randomInt(CHOICES.size() - 1)];
}

Node* Backdrop::addLayer(std::string_view name, int zOrder) {
  Node* layer = _layers.emplace_back(Node::create());
  _scene.addChild(layer, zOrder, name);
  return layer;
}

void Backdrop::addRow(Node& layer, const BackdropRow& row, int firstTag) {
  for (int index = 0; index < row.count; ++index) {
    const bool isOdd = index == 2 && !row.thirdImage.empty();
    auto* sprite =
        engine::make<Sprite>(engine::frames::namedOrFile(isOdd ? row.thirdImage : row.image));
    // The slope shifts each further picture in height; wrapping changes only x, so every picture
    // keeps its height.
    sprite->setPosition(row.first + engine::Vec2{row.spacing, row.slope} * index);
    sprite->setScale(row.scale.x, row.scale.y);
    layer.addChild(sprite, row.zOrder, firstTag + index);
    // Keeps the row's address, so the set must outlive the pictures.
    _pictures.push_back({sprite, &row});
  }
}

}  // namespace run
