/*
 * Pins the numbers of the game's rules: hearts, local time, prices, level gains, equipment and
 * random draws. The rules work on the static save, so the tests write fields or move the clock and
 * then ask again. Edge cases get the most room, among them damaged saves, a clock set back and the
 * ends of the integer range.
 */
#include <climits>

#include "data/DataCompute.h"
#include "data/Numbers.h"
#include "data/Random.h"
#include "data/task.h"
#include "engine/scene/Label.h"
#include "tests/support/Save.h"

namespace {

using namespace std::chrono_literals;
using Rules = DataCompute;
using RulesTest = SaveTest;

// Hearts are saved as a point in local time from which they refill, so an older base means more
// hearts.
void setHeartBase(int secondsAgo) {
  SaveData::setHeart(std::to_string(getLocalTime() - secondsAgo));
}

TEST_F(RulesTest, HeartsRefillSpendAndOverflow) {
  struct Case {
    int gathered, delta, count, countdown;
  };
  // A heart takes 600 seconds and ten are full. 3100 seconds are 5 hearts and 100 over, so taking
  // one leaves 4 and 599 - 100 to wait. 7000 is first cut to full, 6000, so that spending one
  // leaves 9 and not 10. 1800 plus ten hearts is 13, above full, with nothing to wait for.
  for (const Case& c : {Case{5400, 0, 9, 599}, Case{7000, -1, 9, 599}, Case{3100, -1, 4, 499},
                        Case{3100, 2, 7, 499}, Case{5500, 1, 10, 0}, Case{1800, 10, 13, 0}}) {
    setHeartBase(c.gathered);
    Rules::setHeartCount(c.delta);
    EXPECT_EQ(Rules::getHeartCount(), c.count) << c.gathered << ' ' << c.delta;
    EXPECT_EQ(Rules::getHeartReplyTime(), c.countdown) << c.gathered << ' ' << c.delta;
  }
  pass(24h);
  // Hearts above full are saved as a negative count instead of a time, so a day neither adds to
  // them nor takes away.
  EXPECT_EQ(SaveData::_heart, "-13");
  // 13 - 4 falls below full, so the text becomes a time again and the next heart comes after 600
  // seconds.
  Rules::setHeartCount(-4);
  pass(599s);
  EXPECT_EQ(Rules::getHeartCount(), 9);
  pass(1s);
  EXPECT_EQ(Rules::getHeartCount(), 10);
}

TEST_F(RulesTest, HeartsSurviveDamagedTextAndAClockSetBack) {
  // Text that is no number, or one too large, counts as full hearts.
  for (const char* text : {"", "many", "99999999999999999999999"}) {
    SaveData::setHeart(text);
    EXPECT_EQ(Rules::getHeartCount(), 10) << text;
  }
  // The smallest 64-bit number has no positive counterpart, so turning the sign around would
  // overflow. The count stops at INT_MAX.
  SaveData::setHeart("-9223372036854775808");
  EXPECT_EQ(Rules::getHeartCount(), INT_MAX);

  // A base in the future must give neither negative hearts nor a wait longer than one heart takes.
  for (const int ahead : {1, 599, 600, 100000}) {
    setHeartBase(-ahead);
    EXPECT_EQ(Rules::getHeartCount(), 0);
    EXPECT_THAT(Rules::getHeartReplyTime(), testing::AllOf(testing::Ge(0), testing::Le(599)));
  }
}

TEST_F(RulesTest, LocalTimeTurnsAtMidnightInUtcPlus8AndOutlives2038) {
  const int monday = getLocalDay();
  EXPECT_EQ(getWeekday(), MONDAY);
  // The test begins at 10:00 local time, so 14 hours lead to midnight.
  pass(14h - 1s);
  EXPECT_EQ(getLocalDay(), monday);
  EXPECT_EQ(getLocalHour(), 23);
  pass(1s);
  EXPECT_EQ(getWeekday(), TUESDAY);

  // Beyond the range of 32-bit seconds, which ends at 2147483647. Local time adds 8 hours, 28800
  // seconds.
  engine::setWallClock(4'000'000'000s);
  Rules::setLastBonusTime();
  EXPECT_EQ(SaveData::_lastBonusTime, "4000028800");
  EXPECT_EQ(Rules::getLastBonusTime(), 4'000'028'800);
  Rules::setHeartCount(-1);
  EXPECT_EQ(Rules::getHeartCount(), 9);
}

TEST_F(RulesTest, SpendingPaysOrShowsAToastThatLeaves) {
  SaveData::setGold(500);
  // An unknown currency is refused even when the price is 0.
  EXPECT_FALSE(Rules::spend({static_cast<Currency>(2), 0}));
  EXPECT_FALSE(Rules::spend(Price::diamonds(1), /*showTip=*/false));
  EXPECT_TRUE(Rules::spend(Price::gold(500)));
  EXPECT_EQ(SaveData::_gold, 0);
  EXPECT_EQ(Rules::getAchievementProgress(ACH_GOLD_SPENT), 500);
  // Neither the refusal without a tip nor the payment may leave a toast.
  EXPECT_TRUE(scene->getChildren().empty());

  EXPECT_FALSE(Rules::spend(Price::gold(1)));
  auto* toast = dynamic_cast<engine::Label*>(scene->getChildByTag(Rules::TOAST_TAG));
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->getString(), "金币不足！");
  stepSeconds(1);
  EXPECT_EQ(toast->getPosition(), (engine::Vec2{640, 360}));
  stepSeconds(0.7f);
  EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(RulesTest, Prices) {
  // The prices are computed while the array is filled, so the pieces have to be saved before it.
  Rules::setHeroPiece(1, 5);
  const std::pair<Price, Price> cases[] = {{getLvCost(28), Price::gold(3300)},
                                           {getLvCost(33), Price::diamonds(50)},
                                           {getLvCost(34), Price::diamonds(60)},
                                           {Rules::getHeroCost(1, -1), Price::gold(36660)},
                                           {Rules::getHeroCost(2, -1), Price::diamonds(1500)},
                                           {Rules::getPetCost(1, -1), Price::gold(15888)},
                                           {Rules::getPetCost(3, 5), Price::gold(1000)},
                                           {Rules::getEquipCost(0, -1), Price::gold(0)},
                                           {Rules::getEquipCost(0, 9), Price::gold(4000)},
                                           {Rules::getEquipCost(11, 15), Price::diamonds(100)},
                                           {Rules::getEquipCost(12, 10), Price::diamonds(25)},
                                           {Rules::getEquipCost(24, 18), Price::gold(2850)}};
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected) << expected.amount;
}

TEST_F(RulesTest, ParametersGrowWithTheLevel) {
  // Gathers the six parameters in the order of their type, so a row below reads as one level.
  const auto all = [](auto parameter) {
    std::vector<float> values;
    for (int type = 1; type <= 6; ++type) values.push_back(parameter(Rules::ParameterType{type}));
    return values;
  };
  const auto near = [](std::vector<float> expected) {
    return testing::Pointwise(testing::FloatNear(1e-5f), expected);
  };
  const auto gainAt = [&](int level) { return all(std::bind_front(getLvUpParameter, level)); };
  EXPECT_THAT(gainAt(-1), near({0, 0, 0, 0, -0.02f, -0.02f}));
  EXPECT_THAT(gainAt(3), near({0, 0.02f, 0.2f, 0.4f, 0.06f, 0.06f}));
  EXPECT_THAT(gainAt(8), near({0.8f, 0.04f, 0.4f, 0.8f, 0.17f, 0.17f}));
  EXPECT_THAT(gainAt(29), near({2.6f, 0.13f, 1.4f, 2.6f, 0.6f, 0.6f}));
  EXPECT_FLOAT_EQ(gainAt(100)[0], 4.5f);
  EXPECT_THAT(all(Rules::getHeroMaxParameter), near({7.8f, 0.375f, 6, 8, 1.5f, 1.5f}));
  EXPECT_THAT(all(Rules::getPetMaxParameter), near({4.9f, 0.185f, 2.4f, 3.9f, 1.12f, 1.12f}));
  // Life comes in whole steps: level 8 still gives 1, level 9 gives 2.
  EXPECT_EQ(Rules::getHeroParameter(0, 8, Rules::PARAM_LIFE), 1);
  EXPECT_EQ(Rules::getHeroParameter(0, 9, Rules::PARAM_LIFE), 2);
}

TEST_F(RulesTest, LevelsCountTowardGrowthAndAchievements) {
  // Six bits are two full groups, which makes the third one current.
  SaveData::setFlag_growTask(0b111'111);  // the level-up group is the current one
  Rules::setHeroLv(1, 1);
  Rules::setPetLv(2, 1);
  EXPECT_EQ(SaveData::_growTaskProgress_00, 1) << "a hero's unlock is a level-up";
  EXPECT_EQ(SaveData::_growTaskProgress_01, 0) << "a pet's is not";
  Rules::setPetLv(2, 1);
  EXPECT_EQ(SaveData::_growTaskProgress_01, 1);
  EXPECT_EQ(Rules::getAchievementProgress(ACH_HERO_1_LEVEL), 1);
  EXPECT_EQ(Rules::getAchievementProgress(ACH_PET_2_LEVEL), 2);
}

TEST_F(RulesTest, EquipmentIsObtainedSeenAndRaised) {
  struct Announcements {
    Announcements() {
      Rules::setTopGradeListener([this](int equip) { equips.push_back(equip); });
    }
    // The listener holds a pointer to this local object, so it must be gone before the object is.
    ~Announcements() { Rules::setTopGradeListener({}); }
    std::vector<int> equips;
  } announced;
  SaveData::setFlag_growTask(0b111'111);
  for (const int equip : {3, 30, 45}) Rules::setEquipLv(equip, 1);
  EXPECT_THAT(announced.equips, testing::ElementsAre(3));
  // Obtained but not yet looked at: the level already reads 0 while the piece counts as new.
  EXPECT_TRUE(Rules::isEquipNew(3));
  EXPECT_EQ(Rules::getEquipLv(3), 0);
  EXPECT_EQ(Rules::getAchievementProgress(ACH_EQUIPS_OBTAINED), 3);
  EXPECT_EQ(SaveData::_growTaskProgress_02, 0);

  Rules::setEquipLv(3, 1);
  EXPECT_EQ(SaveData::_equipLV_03, 1);
  EXPECT_EQ(SaveData::_growTaskProgress_02, 3) << "the first look counts as two";

  for (int level = 2; level <= 10; ++level) {
    Rules::setEquipLv(3, 1);
    // The saved level starts at 0, so a saved 9 is the tenth level. Raising it further must not
    // count the piece twice.
    EXPECT_EQ(Rules::getAchievementProgress(ACH_EQUIPS_AT_LEVEL_10), level >= 9);
  }
}

TEST(EquipmentTest, EffectValuesAndTheirTexts) {
  // A float cannot hold 1.1 or 0.775 exactly, so the text has to round the error away and drop
  // zeros at the end.
  EXPECT_EQ(floatToText(getEquipEffectValue(0, 2, 3)), "16");
  EXPECT_EQ(floatToText(getEquipEffectValue(31, 0, 1)), "1.1");
  EXPECT_EQ(floatToText(getEquipEffectValue(29, 0, 10)), "0.775");
  EXPECT_EQ(getEquipEffectValue(10, 0, 2), 37);
  // -1 answers for a combination that has no value.
  EXPECT_EQ(getEquipEffectValue(1, 2, 3), -1);
  EXPECT_EQ(getEquipEffectValue(6, 1, 5), -1);
  EXPECT_EQ(std::ranges::count(EQUIP_SOURCE_TEXT, EQUIP_SOURCE_BOX), 35);
}

TEST(RandomTest, TheEndsOfTheGeneratorStayInRange) {
  // Both ends are included: the lowest raw number gives 0 and the highest gives `most`. INT_MAX -
  // 1 is the largest limit for which `most` + 1 still fits an int.
  for (const int most : {0, 1, 17, 120, INT_MAX - 1}) {
    EXPECT_EQ(randomInt(most, 0), 0);
    EXPECT_EQ(randomInt(most, INT_MAX), most);
  }
  EXPECT_EQ(randomFloat(0), 0);
  // INT_MAX becomes 2147483648 as a float, so a plain division by that would give exactly 1.
  EXPECT_LT(randomFloat(INT_MAX), 1);
  // The product must not round up to 100 either, or a draw by percent would leave its range.
  EXPECT_LT(randomFloat(INT_MAX) * 100, 100);
}

}  // namespace
