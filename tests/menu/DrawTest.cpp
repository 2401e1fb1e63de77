/*
 * Tests the prize draw from the pool's make-up, weights and hourly renewal to the spin, the prizes
 * and the screen itself. DrawTest writes pools of ten codes into the save, lets the prizepool
 * functions work on them and reads them back with stored(). A code is a bare type, which indexes
 * DRAW_PRIZE_TABLE, or a type packed together with an item. DrawScreenTest opens the real overlay
 * on such a pool and taps its buttons.
 */
#include <map>
#include <numeric>
#include <set>

#include "Screens.h"
#include "data/DailyCap.h"
#include "data/DataCompute.h"
#include "engine/base/Random.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/ui/Layout.h"
#include "menu/draw/PrizePool.h"
#include "menu/draw/Prizes.h"
#include "menu/draw/Spin.h"
#include "tests/support/Save.h"

namespace {

using namespace prizepool;
using namespace std::chrono_literals;
using std::ranges::count;
using std::ranges::count_if;

// Weights 200, 100, 160, 60, 20, 160, 200, 20, 10, 1.
constexpr Codes PLAIN_POOL = {1, 0, 8, 4, 24, 13, 6, 31, 35, 37};

class DrawTest : public SaveTest {
 protected:
  // With the help flags cleared and ten draws made, neither the lesson nor the fifth draw fixes
  // the prize unless a test asks for it.
  DrawTest() {
    engine::seedRandom(7);
    SaveData::isHelp.fill(false);
    SaveData::setDrawCount(10);
  }

  static void store(const Codes& codes) {
    // Stamps the pool as drawn just now, so that bringUpToDate leaves it alone until an hour has
    // passed.
    DataCompute::setLastDrawTime();
    for (int slot = 0; slot < DRAW_SLOT_COUNT; ++slot) DataCompute::setDrawBar(slot, codes[slot]);
  }

  static std::set<int> storedTypes() {
    std::set<int> types;
    for (int code : stored()) types.insert(PrizeCode::unpack(code).type);
    return types;
  }

  // A set drops repeats, so ten different types in ten slots means that no type occurs twice.
  // Exactly three slots must be of the high tier.
  static void expectSoundPool() {
    EXPECT_EQ(storedTypes().size(), DRAW_SLOT_COUNT);
    EXPECT_EQ(count_if(stored(), isHighTier), 3);
    EXPECT_EQ(count_if(stored(), needRefresh), 0);
  }
};

TEST_F(DrawTest, SlotsWinByTheirWeights) {
  EXPECT_EQ(std::accumulate(DRAW_PRIZE_TABLE.begin(), DRAW_PRIZE_TABLE.end(), 0,
                            [](int sum, PrizeType type) { return sum + type.weight; }),
            4122);
  // Tickets count from 1 to the sum of the weights, 931. The first 200 belong to slot 0, the next
  // begins slot 1, and the very last is the single one of slot 9.
  EXPECT_EQ(slotOfTicket(PLAIN_POOL, 200), 0);
  EXPECT_EQ(slotOfTicket(PLAIN_POOL, 201), 1);
  EXPECT_EQ(slotOfTicket(PLAIN_POOL, 931), 9);

  constexpr int ROUNDS = 200;
  std::array<int, DRAW_SLOT_COUNT> wins{};
  // Drawing 200 times the sum of the weights makes each slot's expected wins its weight times 200:
  // 40,000 for slot 0 and 200 for slot 9. The tolerance of four deviations is 800 and about 57.
  for (int i = 0; i < 931 * ROUNDS; ++i) ++wins[pickWinner(PLAIN_POOL)];
  for (int slot = 0; slot < DRAW_SLOT_COUNT; ++slot) {
    const double expected = DRAW_PRIZE_TABLE[PLAIN_POOL[slot]].weight * ROUNDS;
    EXPECT_NEAR(wins[slot], expected, 4 * std::sqrt(expected)) << "slot " << slot;
  }
}

TEST_F(DrawTest, PoolsOfferEveryTypeEvenlyAndOnlyWhatTheShopsCanUse) {
  constexpr int POOLS = 1500;
  std::map<int, int> offered;
  for (int i = 0; i < POOLS; ++i) {
    roll();
    expectSoundPool();
    for (int code : stored()) {
      ++offered[PrizeCode::unpack(code).type];
      const Prize prize = Prize::of(code);
      EXPECT_TRUE(!prize.isHeroPiece() || prize.item == HERO_HAITANG);
      EXPECT_TRUE(!prize.isPetPiece() || prize.item == PET_FOX || prize.item == PET_MOUSE);
      if (prize.kind != PRIZE_EQUIP) continue;
      // For equipment the amount is not a count but selects the grade, one step above it in
      // GRADES_ASCENDING.
      EXPECT_EQ(EQUIP_GRADE[prize.item], GRADES_ASCENDING[prize.amount + 1]);
      EXPECT_EQ(EQUIP_SOURCE_TEXT[prize.item], EQUIP_SOURCE_BOX);
    }
  }
  for (int type = 0; type < DRAW_PRIZE_TYPE_COUNT; ++type) {
    // Three slots are shared by the 14 high types and seven by the other 31, so over 1500 pools a
    // type should turn up about 321 or 339 times.
    const double expected = POOLS * (isHighTier(type) ? 3.0 / 14 : 7.0 / 31);
    EXPECT_NEAR(offered[type], expected, 4 * std::sqrt(expected)) << "type " << type;
  }
}

TEST_F(DrawTest, APlayerWhoHasEverythingIsOfferedNoEquipmentAndNoFragments) {
  // Level 0 already means owned, for equipment and pets alike.
  SaveData::equipLV.fill(0);
  SaveData::hero_piece.fill(40);
  SaveData::petLV.fill(0);
  for (int i = 0; i < 100; ++i) {
    roll();
    expectSoundPool();
    // Codes below the number of types carry no item, so this rules out equipment and fragments at
    // once.
    for (int code : stored()) EXPECT_LT(code, DRAW_PRIZE_TYPE_COUNT) << "it names an item";
  }
}

TEST_F(DrawTest, TheLessonAndThenTheFifthDrawFixThePrize) {
  // Four draws are made, so the next is the fifth. The lesson takes precedence and fixes 8221, yet
  // 3372 must already lie in the pool. With the lesson over, the same pool yields 3372 without
  // another roll.
  SaveData::setDrawCount(4);
  SaveData::setIsHelp_06(true);
  for (int i = 0; i < 20; ++i) {
    roll();
    EXPECT_EQ(stored()[pickWinner(stored())], 8221);
    EXPECT_EQ(count(stored(), 3372), 1);
  }
  SaveData::setIsHelp_06(false);
  EXPECT_EQ(stored()[pickWinner(stored())], 3372);

  // Once piece 13 is owned, the pool no longer offers 3372.
  SaveData::equipLV.set(13, 0);
  roll();
  EXPECT_EQ(count(stored(), 3372), 0);
}

TEST_F(DrawTest, EmptyBrokenAndStaleSlotsAreRolledAnewAndTheRestStay) {
  SaveData::equipLV.set(32, 0);
  DataCompute::setHeroPiece(HERO_HAITANG, 10);
  const int noSuchHero = PrizeCode{27, 9}.packed();
  const int collected = PrizeCode{25, HERO_HAITANG}.packed();
  // Five slots must go: the empty one, the piece now owned, the hero with enough fragments, the
  // hero that does not exist and the unknown type 200. The other five are the codes expected to
  // remain. Only a wholly new pool is checked for its three high slots, further down.
  store({1, NO_PRIZE, 8221, collected, noSuchHero, 13, 6, 31, 200, 37});
  bringUpToDate();
  EXPECT_EQ(count_if(stored(), needRefresh), 0);
  EXPECT_EQ(storedTypes().size(), DRAW_SLOT_COUNT);
  EXPECT_THAT(stored(), testing::IsSupersetOf({1, 13, 6, 31, 37}));

  SaveData::drawBar.fill(NO_PRIZE);
  bringUpToDate();
  expectSoundPool();
}

TEST_F(DrawTest, ThePoolKeepsItsHourlyRhythmUnlessLongForgotten) {
  // The countdown keeps to the old hours: after 2h 10min, 600 seconds of the third hour are gone
  // and 3000 remain, and 999999 seconds leave 801. One second more would leave 800, but from a
  // million on the rhythm starts afresh with a full 3600.
  const struct {
    std::chrono::seconds away;
    bool isRolled;
    int secondsLeft;
  } cases[] = {{3599s, false, 1},
               {1h, true, 3600},
               {2h + 10min, true, 3000},
               {999999s, true, 801},
               {1000000s, true, 3600}};
  for (const auto& [away, isRolled, left] : cases) {
    store(PLAIN_POOL);
    pass(away);
    bringUpToDate();
    EXPECT_EQ(std::pair(stored() != PLAIN_POOL, secondsLeft()), std::pair(isRolled, left))
        << away.count();
  }
}

TEST_F(DrawTest, TheHighlightMakesTwoRoundsAndGoesOnToTheWinner) {
  for (int winner = 0; winner < DRAW_SLOT_COUNT; ++winner) {
    for (int extra = 0; extra <= 3; ++extra) {
      Spin spin(winner, extra);
      int steps = 0;
      // Counts changes of slot, not frames. Two rounds of ten and the way to the winner make
      // winner + 20, whatever extra is.
      for (int slot = 0; !spin.advance(FRAME); slot = spin.slot()) steps += spin.slot() != slot;
      EXPECT_EQ(std::pair(spin.slot(), steps), std::pair(winner, winner + 20));
    }
  }
}

TEST_F(DrawTest, EachKindHasItsTextItsIconAndItsKey) {
  const struct {
    Prize prize;
    std::string text, icon, key;
  } cases[] = {{{PRIZE_GOLD, 100}, "金币x100", "money_50_00.png", "gold"},
               {{PRIZE_GOLD, 1000}, "金币x1000", "money_50_01.png", "gold"},
               {{PRIZE_GOLD, 3000}, "金币x3000", "money_50_03.png", "gold"},
               {{PRIZE_SPEED_START, 3}, "极速冲刺x3", "prepare_icon_02.png", "countJiSuChongCi"},
               {{PRIZE_DEATH_SPRINT, 3}, "死亡冲刺x3", "prepare_icon_05.png", "countSiWangChongCi"},
               {{PRIZE_SHIELD, 3}, "保护盾x3", "prepare_icon_03.png", "countBaoHuZhao"},
               {{PRIZE_TICKET, 3}, "抽奖卷x3", "draw_free.png", "ticket"},
               {{PRIZE_SUPER_FLIGHT, 8}, "超级飞行x8", "prepare_icon_09.png", "countChaoJiFeiXing"},
               {{PRIZE_SUPER_LADDER, 8}, "超级扶梯x8", "prepare_icon_10.png", "countChaoJiFuTi"},
               {{PRIZE_DIAMOND, 58}, "钻石x58", "diamond_05_00.png", "diamond"},
               {{PRIZE_DIAMOND, 188}, "钻石x188", "diamond_05_03.png", "diamond"},
               {{PRIZE_HERO_PIECE_SECOND, 8, 1}, "二星人物碎片x8", "chip_01.png", "hero_piece_01"},
               {{PRIZE_PET_PIECE_SECOND, 8, 3}, "二星宠物碎片x8", "chip_23.png", "pet_piece_03"},
               {{PRIZE_HERO_PIECE_FIRST, 1, 2}, "一星人物碎片x1", "chip_03.png", "hero_piece_02"},
               {{PRIZE_PET_PIECE_FIRST, 1, 4}, "一星宠物碎片x1", "chip_24.png", "pet_piece_04"},
               {{PRIZE_HERO_PIECE_TOP, 1, 4}, "黄金人物碎片x1", "chip_04.png", "hero_piece_04"},
               {{PRIZE_PET_PIECE_TOP, 1, 7}, "黄金宠物碎片x1", "chip_27.png", "pet_piece_07"}};
  for (const auto& [prize, text, icon, key] : cases) {
    // Reading the store before and after shows that grant() saves the prize and does not merely
    // change it in memory. Fragment icons need not match the item's number: hero 2 has chip_03.
    const int before = engine::store::getInt(key);
    prize.grant();
    EXPECT_EQ(std::tuple(prize.text(), prize.icon().frame, engine::store::getInt(key) - before),
              std::tuple(text, icon, prize.amount));
  }
}

class DrawScreenTest : public DrawTest {
 protected:
  static constexpr int DRAW = 10636;
  static constexpr int REWARD_CLOSE = 14619;

  // The factories, the sheets and the pool must all be in place before the overlay opens, since it
  // is built from them.
  DrawScreenTest() {
    gamemenu::setFactories(gameFactories());
    for (const char* sheet : {"equip.plist", "ui/chip.plist", "ui/ui_iteams.plist"}) {
      engine::frames::addSheet(sheet);  // as the start-up load would
    }
    store(PLAIN_POOL);
    gamemenu::showOverlay(scene, gamemenu::MENU_DRAW);
  }
  ~DrawScreenTest() override { gamemenu::end(); }

  // Looks up the widget's centre in world coordinates at the moment of the tap, so it works
  // wherever the layout has placed it.
  void press(int tag) {
    const engine::Node* widget = ui.get(tag);
    tap(widget->convertToWorldSpace(widget->getContentSize().centre()));
  }

  engine::ui::Layout ui{scene};
};

TEST_F(DrawScreenTest, OnlyTheWonSlotIsRenewedAndADoubleTapPaysOnce) {
  SaveData::setTicket(2);
  // The second tap lands while the first draw is still running and must not cost the other ticket.
  press(DRAW);
  press(DRAW);
  EXPECT_EQ(SaveData::_ticket, 1);
  stepSeconds(5);
  const std::string won = ui.sub("rewardPiece").getText(10667);
  press(REWARD_CLOSE);

  // Finds the first slot that differs from the original pool. Its old code is the prize that was
  // won, so its text must match the reward panel. The nine other codes must still be there.
  const auto renewed = std::ranges::mismatch(PLAIN_POOL, stored()).in1;
  ASSERT_NE(renewed, PLAIN_POOL.end());
  EXPECT_EQ(Prize::of(*renewed).text(), won);
  EXPECT_EQ(count_if(stored(), [](int code) { return count(PLAIN_POOL, code) > 0; }), 9);
  expectSoundPool();
}

TEST_F(DrawScreenTest, RefusedDrawsUseUpTheDayAndCostNothing) {
  SaveData::setDiamond(57);
  // With 57 diamonds each of these presses is refused, yet it counts toward the daily limit. That
  // is why the ticket given afterwards buys nothing: the toast appears, and the ticket, draw count
  // and pool stay as they were.
  for (int i = 0; i < dailycap::USES_PER_DAY; ++i) press(DRAW);
  stepSeconds(2);
  EXPECT_EQ(SaveData::_diamond, 57);

  SaveData::setTicket(1);
  press(DRAW);
  stepFrames(1);
  EXPECT_NE(ui.find(DataCompute::TOAST_TAG), nullptr);
  EXPECT_EQ(std::pair(SaveData::_ticket, SaveData::_drawCount), std::pair(1, 10));
  EXPECT_EQ(stored(), PLAIN_POOL);
}

}  // namespace
