/*
 * Holds the table of what can be won and turns a code into something to show and to give.
 * Prize::of joins the table's kind and amount with the item from the code; text, icon and grant
 * then each choose by kind. Rows with the same contents are still separate types, so the board can
 * show 3000 gold up to three times, and each such row adds to the chance of that prize.
 */
#include "menu/draw/Prizes.h"

#include <fmt/format.h>

#include "data/DataCompute.h"
#include "data/SaveData.h"

// clang-format off
const std::array<PrizeType, DRAW_PRIZE_TYPE_COUNT> DRAW_PRIZE_TABLE = {{
    // The low tier.
    /*  0 */ {PRIZE_GOLD, 100, 1000},
    /*  1 */ {PRIZE_GOLD, 200, 3000}, {PRIZE_GOLD, 200, 3000}, {PRIZE_GOLD, 200, 3000},
    /*  4 */ {PRIZE_GOLD, 60, 5000}, {PRIZE_GOLD, 60, 5000},
    /*  6 */ {PRIZE_DIAMOND, 200, 8}, {PRIZE_DIAMOND, 200, 8},
    /*  8 */ {PRIZE_DIAMOND, 160, 18}, {PRIZE_DIAMOND, 160, 18}, {PRIZE_DIAMOND, 160, 18},
    /* 11 */ {PRIZE_DIAMOND, 60, 58}, {PRIZE_DIAMOND, 60, 58},
    /* 13 */ {PRIZE_SPEED_START, 160, 1}, {PRIZE_SPEED_START, 160, 3},
    /* 15 */ {PRIZE_DEATH_SPRINT, 160, 1}, {PRIZE_DEATH_SPRINT, 160, 3},
    /* 17 */ {PRIZE_SHIELD, 160, 1}, {PRIZE_SHIELD, 160, 3},
    /* 19 */ {PRIZE_SUPER_FLIGHT, 100, 1}, {PRIZE_SUPER_FLIGHT, 100, 1},
    /* 21 */ {PRIZE_SUPER_LADDER, 100, 1}, {PRIZE_SUPER_LADDER, 100, 1},
    /* 23 */ {PRIZE_TICKET, 160, 1}, {PRIZE_TICKET, 20, 3},
    /* 25 */ {PRIZE_HERO_PIECE_SECOND, 160, 1}, {PRIZE_PET_PIECE_SECOND, 160, 1},
    /* 27 */ {PRIZE_HERO_PIECE_SECOND, 120, 1}, {PRIZE_PET_PIECE_SECOND, 120, 1},
    /* 29 */ {PRIZE_EQUIP, 20, 0}, {PRIZE_EQUIP, 10, 1},

    // The high tier.
    /* 31 */ {PRIZE_GOLD, 20, 10000}, {PRIZE_GOLD, 10, 20000}, {PRIZE_GOLD, 20, 188},
    /* 34 */ {PRIZE_DIAMOND, 20, 188}, {PRIZE_DIAMOND, 10, 288}, {PRIZE_DIAMOND, 10, 288},
    /* 37 */ {PRIZE_DIAMOND, 1, 998},
    /* 38 */ {PRIZE_HERO_PIECE_SECOND, 10, 8}, {PRIZE_PET_PIECE_SECOND, 10, 8},
    /* 40 */ {PRIZE_SUPER_FLIGHT, 10, 8}, {PRIZE_SUPER_LADDER, 10, 8},
    /* 42 */ {PRIZE_EQUIP, 20, 1}, {PRIZE_EQUIP, 20, 1}, {PRIZE_EQUIP, 1, 2},
}};
// clang-format on

namespace {

// Indexed by kind, so the order must follow the kinds. The empty entry belongs to equipment, which
// text calls by its own name instead.
constexpr std::array<const char*, PRIZE_KIND_COUNT> KIND_TEXT = {
    "金币x",         "极速冲刺x",     "死亡冲刺x",
    "保护盾x",       "抽奖卷x",       "",
    "超级飞行x",     "超级扶梯x",     "钻石x",
    "二星人物碎片x", "二星宠物碎片x", "一星人物碎片x",
    "一星宠物碎片x", "黄金人物碎片x", "黄金宠物碎片x"};

// From hero to number in the picture's name. The two orders differ in the middle: hero 2 uses
// chip_03.png and hero 3 chip_02.png.
constexpr HeroTable<int> HERO_CHIP = {0, 1, 3, 2, 4};
constexpr float CHIP_SCALE = 0.65f;

PrizeIcon goldIcon(int amount) {
  // The limits belong to the smaller picture: 1000 gold still gets money_50_01.png, 3000 gets
  // money_50_03.png.
  if (amount <= 100) return {"money_50_00.png", 0.8f};
  if (amount <= 1000) return {"money_50_01.png", 0.6f};
  return {"money_50_03.png", 0.5f};
}

PrizeIcon diamondIcon(int amount) {
  // 58 diamonds get the small picture, 188 the large one.
  if (amount <= 100) return {"diamond_05_00.png", 0.8f};
  return {"diamond_05_03.png", 0.6f};
}

}  // namespace

Prize Prize::of(int code) {
  // The type is not checked here. A code from the save that may be empty or out of range has to
  // pass prizepool::needRefresh first.
  const auto [type, item] = PrizeCode::unpack(code);
  return {DRAW_PRIZE_TABLE[type].kind, DRAW_PRIZE_TABLE[type].amount, item};
}

std::string Prize::text() const {
  // 3000 gold becomes "金币x3000". For equipment the amount is left out, since it holds the grade.
  return kind == PRIZE_EQUIP ? EQUIP_NAME[item] : KIND_TEXT[kind] + std::to_string(amount);
}

PrizeIcon Prize::icon() const {
  switch (kind) {
    case PRIZE_GOLD: return goldIcon(amount);
    case PRIZE_SPEED_START: return {"prepare_icon_02.png", 0.6f};
    case PRIZE_DEATH_SPRINT: return {"prepare_icon_05.png", 0.6f};
    case PRIZE_SHIELD: return {"prepare_icon_03.png", 0.6f};
    case PRIZE_TICKET: return {"draw_free.png", 1.2f};
    case PRIZE_EQUIP: return {equipIconFrame(item), 1.2f};
    case PRIZE_SUPER_FLIGHT: return {"prepare_icon_09.png", 0.6f};
    case PRIZE_SUPER_LADDER: return {"prepare_icon_10.png", 1.2f};
    case PRIZE_DIAMOND: return diamondIcon(amount);
    // What remains are the pieces of all grades, for a hero or else for a pet. A new kind without
    // a case of its own would be drawn as a pet piece.
    default:
      return {isHeroPiece() ? fmt::format("chip_0{}.png", HERO_CHIP[item])
                            : fmt::format("chip_2{}.png", item),
              CHIP_SCALE};
  }
}

void Prize::grant() const {
  switch (kind) {
    case PRIZE_GOLD: return SaveData::setGoldOffset(amount);
    case PRIZE_SPEED_START: return SaveData::setCountJiSuChongCiOffset(amount);
    case PRIZE_DEATH_SPRINT: return SaveData::setCountSiWangChongCiOffset(amount);
    case PRIZE_SHIELD: return SaveData::setCountBaoHuZhaoOffset(amount);
    case PRIZE_TICKET: return SaveData::setTicketOffset(amount);
    // Equipment is set to level 1, not added to. This is also what makes it unwanted, so that it
    // is not offered again.
    case PRIZE_EQUIP: return DataCompute::setEquipLv(item, 1);
    case PRIZE_SUPER_FLIGHT: return SaveData::setCountChaoJiFeiXingOffset(amount);
    case PRIZE_SUPER_LADDER: return SaveData::setCountChaoJiFuTiOffset(amount);
    case PRIZE_DIAMOND: return SaveData::setDiamondOffset(amount);
    // As in icon, any kind not named above is paid out as pieces, here added under the item's
    // number for the hero or pet.
    default:
      return isHeroPiece() ? DataCompute::setHeroPiece(item, amount)
                           : DataCompute::setPetPiece(item, amount);
  }
}
