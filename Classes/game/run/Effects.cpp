/*
 * Shows visual effects in two places: on the current chunk, so that they scroll along and leave
 * with it, or fixed to the scene. Points come in screen coordinates, and addToCourse() converts
 * them for the chunk. Booms, sparkles and dust are left out at low quality, while smoke and
 * numbers do not depend on it.
 */
#include "game/run/Effects.h"

#include <algorithm>

#include "core/eff.h"
#include "core/sound.h"
#include "data/SaveData.h"
#include "engine/scene/Sprite.h"

namespace run {

using engine::Armature;
using engine::Node;
using engine::ParticleSystem;
using engine::Vec2;

namespace {

constexpr int Z_DUST = 110000;  // within a chunk
constexpr float BANNER_SCALE = 2;
constexpr std::string_view BANNER_NAME = "showArmature";
constexpr Banner TIME_OUT{"effect/Animation_Timeout.ExportJson", "TimeOut"};
constexpr Vec2 FLIGHT_HINT_POSITION{640, 150};

ParticleSystem* createPuff(std::string_view file) {
  ParticleSystem* puff = ParticleSystem::create(file);
  puff->setPositionType(ParticleSystem::PositionType::Grouped);
  // The sparkle pool depends on this: a finished puff loses its parent and so counts as idle.
  puff->removeWhenDone();
  return puff;
}

}  // namespace

void Effects::addSmokeEffect(Vec2 point) {
  addToCourse(createPuff("effect/smoke.plist"), point, MyMap::Z_OBJECTS, "smoke");
}

void Effects::addBoomEffect(Vec2 point) {
  if (!SaveData::_isHighQuality) return;
  addBurst("boom", point, MyMap::Z_OBJECTS);
  sound::playSE(sound::SE_BREAK);
}

void Effects::addSparkleEffect(Vec2 point) {
  if (!SaveData::_isHighQuality) return;
  // Reuses a sparkle without a parent. The list grows only when all are in use, up to the largest
  // number shown at once.
  const auto idle = std::ranges::find(_sparkles, nullptr, &Node::getParent);
  ParticleSystem* sparkle = idle != _sparkles.end()
                                ? *idle
                                : _sparkles.emplace_back(createPuff("effect/effect_09.plist"));
  // A reused sparkle has run out and has to be started again.
  sparkle->resetSystem();
  addToCourse(sparkle, point, MyMap::Z_OBJECTS, "effect_09");
}

void Effects::addDust(std::string_view movement, Vec2 point) {
  if (SaveData::_isHighQuality) addBurst(movement, point, Z_DUST);
}

void Effects::showNumber(Vec2 point, ShowNumber::e_showType kind, int value, float multiplier) {
  ShowNumber* number = ShowNumber::create(kind, value, multiplier);
  number->setPosition(point);
  _scene.addChild(number, z::OVER_HUD);
}

void Effects::showBanner(const Banner& banner, int zOrder) {
  addCentred(banner, zOrder, BANNER_NAME)->removeWhenDone();
}

void Effects::showFlash(int zOrder) {
  Armature* flash = Armature::load("effect/holy_light/holy_light.ExportJson", "Animation1");
  flash->removeWhenDone();
  _scene.addChild(flash, zOrder, BANNER_NAME);
}

void Effects::showTimeOut() {
  addCentred(TIME_OUT, z::BANNER, "timeoutArmature");
}

void Effects::addSpeedLines(bool atAnyQuality) {
  const bool isDrawn = atAnyQuality || SaveData::_isHighQuality;
  // At low quality an empty node stands in, so _speedLines is set either way and can be shown or
  // hidden as usual.
  _speedLines = isDrawn ? ParticleSystem::create("effect/speedLine.plist") : Node::create();
  _speedLines->setPosition(_scene.getContentSize().centre());
  _speedLines->setVisible(false);
  _scene.addChild(_speedLines, z::SPEED_LINES, "speedLine");
}

void Effects::addFlightHint() {
  namespace act = engine::act;
  Node* hint = createHint("xinshou_font_10.png");
  hint->setPosition(FLIGHT_HINT_POSITION);
  // Fades out for a second and in for a second without end, so the hint stays until
  // removeFlightHint() is called.
  hint->runAction(act::repeatForever(act::sequence({act::fadeTo(1, 0), act::fadeTo(1, 255)})));
  _scene.addChild(hint, z::HINT, HINT_NAME);
}

void Effects::removeFlightHint() {
  _scene.removeChildrenByName(HINT_NAME);
}

void Effects::addToCourse(Node* effect, Vec2 point, int zOrder, std::string_view name) {
  // With mapX at -1000, a screen x of 400 becomes 1400 in the chunk. Only x is shifted, as chunks
  // scroll sideways.
  effect->setPosition(point.x - _course.mapX(), point.y);
  _course.curMap().addChild(effect, zOrder, name);
}

void Effects::addBurst(std::string_view movement, Vec2 point, int zOrder) {
  Armature* burst = eff::getEffect(eff::EFF_EFFECT_13);
  burst->play(movement, false);
  burst->removeWhenDone();
  addToCourse(burst, point, zOrder, "effect_13");
}

Armature* Effects::addCentred(const Banner& banner, int zOrder, std::string_view name) {
  Armature* armature = Armature::load(banner.file, banner.movement);
  armature->setPosition(_scene.getContentSize().centre());
  armature->setScale(BANNER_SCALE);
  _scene.addChild(armature, zOrder, name);
  // Returned so that the caller decides on its end: showBanner() has it removed when done,
  // showTimeOut() does not.
  return armature;
}

Node* createHint(std::string_view frame) {
  // The sheet has to be added before its frame can be found by name.
  engine::frames::addSheet("ui/xinshou_font.plist");
  return engine::Sprite::createWithSpriteFrameName(frame);
}

}  // namespace run
