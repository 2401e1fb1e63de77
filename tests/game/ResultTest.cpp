/*
 * Ends runs with made-up figures and checks what the result screen pays, records, reports and
 * opens afterwards. A test fills EndParameters, finish() shows the screen and lets one frame pass,
 * and then time, taps or keys drive the tally to its end. The outcome is read from the save, the
 * task and achievement progress, the ranking and the widgets on screen. The save and the ranking
 * outlive a single finish(), so tests with several cases either reset them or build on what the
 * last run left.
 */
#include "data/Achievements.h"
#include "data/DataCompute.h"
#include "data/Quests.h"
#include "engine/base/Clock.h"
#include "engine/scene/Sprite.h"
#include "game/GameEnd.h"
#include "tests/game/ScreenFixture.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int BACK = 14689;
constexpr int SKIP = 17115;
constexpr int SCORE = 14670;
constexpr int BEST = 14668;
constexpr int NEW_RECORD = 14658;
constexpr int RANK_UP = 15476;

struct ResultTest : RunScreenTest {
  ResultTest() { MyKTPlay::resetAll(); }

  // The epoch fell on a Thursday, so four days later is a Monday, and taking off 8 hours gives
  // midnight in a zone 8 hours ahead of UTC. Day and time are added to that.
  static void setLocalTime(Weekday day, std::chrono::minutes time) {
    constexpr auto A_MONDAY = std::chrono::days{4} - 8h;
    engine::setWallClock(A_MONDAY + std::chrono::days{day} + time);
  }

  void finish(const EndParameters& run, e_gameMode mode = MODE_CLASSIC) {
    show(GameEnd::create(run, mode));
    stepFrames(1);
  }

  // Bound once, so it holds after resetAll() only while that keeps the same object.
  MyKTPlay& ranking = *MyKTPlay::_instance;
};

TEST_F(ResultTest, PaysOnceAndOnlyWhenShownAndSkippingChangesNoFigure) {
  const EndParameters run{.distance = 1000,
                          .performance = 50000,
                          .gold = 101,
                          .diamond = 3,
                          .ticket = 1,
                          .scoreBoostUsed = true,
                          .scoreBonus = 0.5f,
                          .goldBonus = 0.25f,
                          .diamondBonus = 1,
                          .playTime = 100};
  for (const bool skips : {false, true}) {
    SaveData::initializationData();
    const int gold = SaveData::_gold, diamonds = SaveData::_diamond, tickets = SaveData::_ticket;
    // This screen is never shown and so must pay nothing. If creation paid, the differences below
    // would count the run twice.
    GameEnd::create(run, MODE_CLASSIC);
    finish(run);
    skips ? press(SKIP) : stepSeconds(5);

    // 101 gold with a quarter more is 126.25, cut to 126. Three diamonds with a bonus of 1 are
    // doubled to 6.
    EXPECT_EQ(SaveData::_gold - gold, 126);
    EXPECT_EQ(SaveData::_diamond - diamonds, 6);
    EXPECT_EQ(SaveData::_ticket - tickets, 1);
    EXPECT_NEAR(SaveData::_top, 113100, 1);
    EXPECT_EQ(SaveData::_farthest, 1000);
    EXPECT_EQ(ui().getText(SCORE), std::to_string(SaveData::_top));
    EXPECT_EQ(ui().getText(14677), "126");
    EXPECT_EQ(ui().getText(14656), "金币 + 25%");
    // A scale of 1 is where the stamp of the record comes to rest, which must be reached by
    // skipping as well as by waiting.
    EXPECT_EQ(ui().get(NEW_RECORD)->getScale(), 1);
  }
}

TEST_F(ResultTest, TheBestLabelAndTheRecordFollowTheCommittedScore) {
  struct Case {
    e_gameMode mode;
    int bestBefore, points;
    float seconds;
    bool isBoosted;
    int best;
    bool isRecord;
  };
  // A tie with the best counts as a record. 100,000 points in 10 seconds are discarded, unless the
  // run was boosted, and then neither the save nor the label may change. The long runs of the last
  // two cases make their scores plausible, so that just the cap of the mode applies: eight nines
  // for classic, seven for extreme.
  const Case cases[] = {
      {MODE_CLASSIC, 500, 499, 10, false, 500, false},
      {MODE_CLASSIC, 500, 500, 10, false, 500, true},
      {MODE_CLASSIC, 500, 100'000, 10, false, 500, false},  // implausible
      {MODE_EXTREME, 0, 100'000, 10, false, 0, false},
      {MODE_CLASSIC, 500, 100'000, 10, true, 100'000, true},
      {MODE_CLASSIC, 500, 200'000'000, 1e6, false, 99'999'999, true},
      {MODE_EXTREME, 500, 20'000'000, 1e6, false, 9'999'999, true},
  };
  for (const Case& it : cases) {
    SCOPED_TRACE(&it - cases);
    const bool isClassic = it.mode == MODE_CLASSIC;
    (isClassic ? SaveData::setTop : SaveData::setChallenge_top)(it.bestBefore);
    finish({.performance = it.points, .boostedRun = it.isBoosted, .playTime = it.seconds}, it.mode);
    stepSeconds(6);
    // The tally has had its time by now, so this also checks that a late press changes nothing.
    press(SKIP);

    EXPECT_EQ(isClassic ? SaveData::_top : SaveData::_challenge_top, it.best);
    EXPECT_EQ(ui().getText(BEST), std::to_string(it.best));
    EXPECT_EQ(ui().isVisible(NEW_RECORD), it.isRecord);
  }
}

TEST_F(ResultTest, EachModeReportsItsOwnProgress) {
  const std::vector<TaskEvent> events{EVENT_CLASSIC_SCORE, EVENT_CLASSIC_DISTANCE_FEMALE,
                                      EVENT_CLASSIC_GOLD_TOTAL, EVENT_EXTREME_SCORE,
                                      EVENT_EXTREME_GOLD};
  const auto progressAfter = [&](e_gameMode mode, int hero) {
    SaveData::initializationData();
    for (size_t slot = 0; slot < events.size(); ++slot) {
      // The type is computed from the event, so that each slot follows one event and the first
      // five results stand in the order of events.
      DataCompute::setTaskType(slot, events[slot] * 3);
    }
    finish({.distance = 10, .gold = 7, .diamond = 2, .goldBonus = 1, .hero = hero, .playTime = 9},
           mode);
    std::vector<int> progress;
    for (size_t slot = 0; slot < events.size(); ++slot) {
      progress.push_back(DataCompute::getTaskProgress(slot));
    }
    for (int id :
         {ACH_CLASSIC_SCORE, ACH_EXTREME_SCORE, ACH_TREASURE_DIAMONDS, ACH_TREASURE_GOLD}) {
      progress.push_back(DataCompute::getAchievementProgress(id));
    }
    return progress;
  };
  // The five tasks come first, then the four achievements. The score is 120 for a distance of 10,
  // and the 7 gold are doubled to 14 by the bonus. Hero 1 differs from hero 0 only in the task for
  // distance with a female hero.
  EXPECT_THAT(progressAfter(MODE_CLASSIC, 0), ElementsAre(120, 0, 14, 0, 0, 120, 0, 0, 0));
  EXPECT_THAT(progressAfter(MODE_CLASSIC, 1), ElementsAre(120, 10, 14, 0, 0, 120, 0, 0, 0));
  EXPECT_THAT(progressAfter(MODE_EXTREME, 1), ElementsAre(0, 0, 0, 120, 14, 0, 120, 0, 0));
  // The bonus mode moves only the two treasure achievements, with 2 diamonds and 14 gold.
  EXPECT_THAT(progressAfter(MODE_BONUS, 0), ElementsAre(0, 0, 0, 0, 0, 0, 0, 2, 14));
  EXPECT_THAT(progressAfter(MODE_COMPETITION, 0), testing::Each(0));
}

TEST_F(ResultTest, TheCompetitionRanksTheGoalOfTheDay) {
  const std::tuple<Weekday, int, int, bool> days[] = {
      {MONDAY, 77, 83868, false},  {TUESDAY, 1200, 83867, true}, {WEDNESDAY, 1200, 83867, false},
      {THURSDAY, 77, 83868, true}, {FRIDAY, 77, 83869, false},   {SATURDAY, 77, 83870, true},
      {SUNDAY, 1200, 83867, false}};
  for (const auto& [day, value, goalMark, isExtreme] : days) {
    SCOPED_TRACE(day);
    SaveData::initializationData();
    // The own row only ever rises, so without this reset a day worth 77 would still show the 1200
    // of an earlier day.
    MyKTPlay::resetAll();
    setLocalTime(day, 12h);
    finish({.distance = 100, .competitionValue = 77}, MODE_COMPETITION);

    // Some days rank the score, which is 1200 for a distance of 100, and others the competition
    // value of 77. The distance goes to the extreme record on Tuesday, Thursday and Saturday and
    // to the classic one otherwise.
    EXPECT_EQ(ranking.pendingScore, value);
    EXPECT_EQ(ranking.own.score, value);
    EXPECT_TRUE(ui().isVisible(goalMark));
    EXPECT_EQ(SaveData::_challenge_farthest, isExtreme ? 100 : 0);
    EXPECT_EQ(SaveData::_farthest, isExtreme ? 0 : 100);
  }
}

TEST_F(ResultTest, TheOwnRowTakesOnlyAHigherResultFromBeforeClosingTime) {
  // The runs share one ranking, with no reset between them. 400 is refused for being lower than
  // 500, and 700 for coming at 21:00, which is already too late, while 20:59 still counts.
  const std::tuple<std::chrono::minutes, int, int> runs[] = {
      {12h, 500, 500}, {13h, 400, 500}, {20h + 59min, 600, 600}, {21h, 700, 600}};
  for (const auto& [time, value, ownScore] : runs) {
    setLocalTime(MONDAY, time);
    finish({.competitionValue = value}, MODE_COMPETITION);
    EXPECT_EQ(ranking.own.score, ownScore);
  }
}

TEST_F(ResultTest, BackSkipsThenShowsTheOvertakenRival) {
  setLocalTime(MONDAY, 12h);
  ranking.boardCount = 20;
  // The scores fall by 100 from 900, so 750 belongs between the second and the third row. The
  // player takes place 3, and the rival with 700 moves from 3 to 4.
  for (int i = 0; i < 20; ++i) ranking.board[i] = {.id = i, .score = 900 - 100 * i};
  ranking.own.rank = 5;
  finish({.competitionValue = 750}, MODE_COMPETITION);

  // The first press only ends the tally. The second goes on, but to the overtaken rival and not
  // yet to a menu.
  press(BACK);
  EXPECT_FALSE(ui().isVisible(RANK_UP));
  press(BACK);
  stepSeconds(2);
  EXPECT_TRUE(ui().isVisible(RANK_UP));
  EXPECT_EQ(ui().getText(15574) + " " + ui().getText(15483), "3 750");
  EXPECT_EQ(ui().getText(15482), "我");  // the service gave no name
  EXPECT_EQ(ui().getText(15593) + " " + ui().getText(15591), "4 700");
  EXPECT_EQ(ui().get(15477)->getPositionY(), 346);
  EXPECT_THAT(opened, IsEmpty());

  input.keyDown("Enter");
  input.keyUp("Enter");
  EXPECT_THAT(opened, ElementsAre(gamemenu::MENU_MAIN_COMPETITION));
}

// The stamp of a record takes half a second, and the first firework waits as long again.
TEST_F(ResultTest, TheFirstFireworkWaitsAsLongAsTheLastStepTook) {
  SaveData::setTop(0);
  finish({.performance = 500, .playTime = 10});
  // Being visible is not enough, since the stamp shows while it is still changing size; it has
  // landed when its scale is exactly 1.
  const auto stamped = [&] {
    return ui().isVisible(NEW_RECORD) && ui().get(NEW_RECORD)->getScale() == 1;
  };
  // Single frames find the moment of landing, from which the half second is measured. The limit of
  // 600 keeps a stamp that never lands from hanging the test.
  for (int frame = 0; frame < 600 && !stamped(); ++frame) stepFrames(1);
  ASSERT_TRUE(stamped());

  stepSeconds(0.45f);
  EXPECT_EQ(director.getRunningScene()->getChildByName("effect"), nullptr);
  stepSeconds(0.15f);
  EXPECT_NE(director.getRunningScene()->getChildByName("effect"), nullptr);
}

TEST_F(ResultTest, TheRunsKeysLeaveItAloneAndEnterGoesOn) {
  finish({.distance = 100, .playTime = 30}, MODE_EXTREME);
  // These keys may still be tapped as a run ends, so they must neither leave the screen nor count
  // as Enter.
  for (const char* key : {"Space", "Up", "Shift", "Z", "Space", "Up"}) {
    input.keyDown(key);
    input.keyUp(key);
    stepFrames(1);
  }
  stepSeconds(6);
  EXPECT_THAT(opened, IsEmpty());

  input.keyDown("Enter");
  input.keyUp("Enter");
  EXPECT_THAT(opened, ElementsAre(gamemenu::MENU_MAIN_READY_EXTREME));
}

TEST_F(ResultTest, TheFinalTallyShowsPiecesOffersTheDrawAndKeepsFewFireworks) {
  SaveData::setIsHelp_04(false);
  finish({.ticket = 1, .pieces = {102, 103, 205}});
  stepSeconds(30);

  std::vector<std::string> chips;
  // The names are gathered panel by panel, so the expected list also fixes which piece stands
  // before which.
  for (int slot = 0; slot < 5; ++slot) {
    for (engine::Node* chip : ui().get("Panel_10_" + std::to_string(slot))->getChildren()) {
      chips.push_back(dynamic_cast<engine::Sprite&>(*chip).getSpriteFrame()->name);
    }
  }
  EXPECT_THAT(chips, ElementsAre("chip_03.png", "chip_02.png", "chip_25.png"));
  // Nothing was tapped, so the screen opened the draw by itself.
  EXPECT_THAT(opened, ElementsAre(gamemenu::MENU_DRAW));
  EXPECT_NE(ui().find("effect"), nullptr);
  // Fireworks keep coming during the 30 seconds, so old ones must be removed or the root's
  // children would pile up.
  EXPECT_LE(ui().root()->getChildren().size(), 5u);
}

}  // namespace
