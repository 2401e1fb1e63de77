/*
 * Turns a kind or a player id into a frame name, after adding the sheet that holds the frame,
 * since the sprite is looked up by that name alone.
 */
#include "core/Portraits.h"

#include <fmt/core.h>

#include "data/Roster.h"

namespace {

constexpr int AVATAR_COUNT = 99;

engine::Sprite* fromSheet(std::string_view sheet, const std::string& frame) {
  engine::frames::addSheet(sheet);
  return engine::Sprite::createWithSpriteFrameName(frame);
}

engine::Sprite* portrait(HeadType type, int kind, int count) {
  const int index = kind >= 0 && kind < count ? kind : 0;
  return fromSheet("portrait.plist", fmt::format("portrait_{:02}_{:02}.png", int{type}, index));
}

engine::Sprite* avatar(int id) {
  // Ids wrap round the 99 pictures: 0 gives 001, 98 gives 099 and 99 gives 001 again. Negative ids
  // are caught first, because their remainder would not be positive.
  return fromSheet("ui/tx.plist", fmt::format("tx_{:03}.png", id < 0 ? 1 : id % AVATAR_COUNT + 1));
}

}  // namespace

engine::Sprite* getHead(HeadType type, int kind) {
  switch (type) {
    case HEAD_HERO: return portrait(type, kind, HERO_COUNT);
    case HEAD_PET: return portrait(type, kind, PET_COUNT);
    case HEAD_AVATAR: return avatar(kind);
  }
  return nullptr;
}
