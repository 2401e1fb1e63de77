/*
 * Makes a block of its kind's fixed size at the place of its map record, and leaves the animation
 * to a later `startArmature`.
 */
#include "game/world/MyBlock.h"

#include "engine/anim/Armature.h"
#include "game/world/Placement.h"

using namespace engine;

namespace {

// Indexed by `Kind`, like `TYPE_SIZE`.
constexpr std::array<std::string_view, MyBlock::KIND_COUNT> ARMATURES{
    "data/map/traps_03.ExportJson", "data/map/traps_04.ExportJson"};

}  // namespace

MyBlock* MyBlock::create(int kind, const MapObject& record) {
  return engine::create<MyBlock>(kind, record);
}

bool MyBlock::init(int kind, const MapObject& record) {
  const Size size = TYPE_SIZE.at(kind);
  return VqNode::init(kind, centreOnRecord(record, size), size);
}

void MyBlock::startArmature() {
  // The flag is set and tested in one step, so a repeated call adds no second armature.
  if (std::exchange(armatureStarted, true)) return;
  addChild(Armature::load(ARMATURES[type], "doudong"));
}
