/*
 * Builds a pick-up or a springboard from a map record: the kind chooses the box and the picture
 * from tables in the order of Kind, and the record gives the place.
 */
#include "game/world/MyItem.h"

#include "engine/anim/Armature.h"
#include "game/world/ItemSheet.h"
#include "game/world/Placement.h"

using namespace engine;

namespace {

constexpr Size BUBBLE{116, 116};

// This covers only the kinds before ITEM_SPRINGBOARD, so that one must stay the last kind; init
// gives it an armature instead of a frame.
constexpr std::array<std::string_view, MyItem::ITEM_SPRINGBOARD> FRAMES{
    "map_item_01.png", "map_item_03.png", "map_item_06.png", "map_item_02.png",
    "map_item_04.png", "map_item_06.png", "map_item_03.png", "speed.png"};

}  // namespace

const std::array<std::string_view, MyItem::KIND_COUNT> MyItem::TYPE_NAME{
    "change", "magnet", "sprint", "unmatched", "big", "sprint1", "magnet1", "speedup", "chain"};

const std::array<Size, MyItem::KIND_COUNT> MyItem::TYPE_SIZE{
    BUBBLE, BUBBLE, BUBBLE, BUBBLE, BUBBLE, BUBBLE, BUBBLE, Size{74, 74}, Size{30, 60}};

const MapObject MyItem::VALUE_MAP_ZERO;

MyItem* MyItem::create(int kind, const MapObject& record) {
  return engine::create<MyItem>(kind, record);
}

bool MyItem::init(int kind, const MapObject& record) {
  const Size size = TYPE_SIZE.at(kind);
  // A record equal to VALUE_MAP_ZERO carries no place, so the item's maker has to position it.
  const Vec2 position = record == VALUE_MAP_ZERO ? Vec2{} : centreOnRecord(record, size);
  if (!VqNode::init(kind, position, size)) return false;

  if (kind == ITEM_SPRINGBOARD) {
    addChild(Armature::load("data/map/springboard.ExportJson", "Animation1"));
  } else {
    addChild(createItemSprite(FRAMES[kind]), 0, "img");
  }
  return true;
}
