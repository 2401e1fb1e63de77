#include "game/world/Trap.h"

#include "engine/anim/Armature.h"
#include "game/world/Placement.h"

using namespace engine;

namespace {

// Only the spike's tip hurts, so its box stands off the record's corner.
constexpr Vec2 TIP_OFFSET{10, 30};

}  // namespace

Trap* Trap::create(int kind, const MapObject& record) {
  return engine::create<Trap>(kind, record);
}

bool Trap::init(int kind, const MapObject& record) {
  const Size size = TYPE_SIZE.at(kind);
  return VqNode::init(kind, centreOnRecord(record, size) + TIP_OFFSET, size);
}

void Trap::startArmature() {
  if (std::exchange(armatureStarted, true)) return;
  Armature* spike = Armature::load("data/map/traps_01.ExportJson", "Animation1");
  spike->setPositionY(-getContentSize().height / 2);
  addChild(spike);
}
