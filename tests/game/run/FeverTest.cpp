/*
 * Plays the stretch that a full gauge opens and the buttons of the two super items. The tests fill
 * the gauge by hand, step the run until the fever flag rises, and take the next passed chunk as
 * the fever's end, so enterFever() has to come before finishFever(). The last test also puts its
 * own help page into the game menu, which the fixture takes out again.
 */
#include "core/gamemenu.h"
#include "data/Roster.h"
#include "data/SaveData.h"
#include "tests/game/run/RunTest.h"

namespace {

constexpr int SUPER_FLIGHT = 14733;
constexpr int SUPER_ESCALATOR = 14737;

// A help page that the test closes.
struct HelpPage : vq::VqScene {
  // Pages count from one: a type eleven above MENU_HELP_01 gives page 12.
  void reinit(int type, std::function<void()> callback) override {
    page = type - gamemenu::MENU_HELP_01 + 1;
    back = std::move(callback);
  }

  void close() {
    SaveData::isHelp.set(page, false);
    back();
  }

  int page = 0;
  std::function<void()> back;
};

class FeverTest : public RunTest {
 protected:
  // A factory set by a test captures a local handle by reference, so it must not outlive that
  // test.
  ~FeverTest() override {
    gamemenu::end();
    gamemenu::setFactories({});
  }

  void startCourse() { startOn(CLASSIC, std::vector(4, writeChunk("plain", {FLOOR}))); }

  void enterFever() {
    // Filling the gauge only asks for the fever; a sprint or the giant form can delay it, hence
    // the wait.
    world().gauge.setBonusScaleOffset(100);
    stepUntil([&] { return stage().isFever; });
  }

  void finishFever() {
    const int chunks = stage().course.chunksPassed();
    stepUntil([&] { return stage().course.chunksPassed() > chunks; });
  }
};

TEST_F(FeverTest, AFullGaugeLeadsThroughAFeverChunkAndBackToTheCourse) {
  wear(34);
  SaveData::setSelectPet(PET_MOUSE);
  startCourse();
  world().fliers.addFlyItem({}, FlyItem::FLY_GOLD);
  enterFever();
  EXPECT_NEAR(stage().playTime, 0.7f, 0.02f);
  EXPECT_EQ(stage().backdrop.shownBackground(), run::BG_FEVER);
  EXPECT_TRUE(world().fliers.flyItems().empty());
  EXPECT_TRUE(isShown(FLY) && !isShown(JUMP) && runScene->getChildByName("teaching"));

  // In this setup an offset of 100 has to arrive as 200 points.
  const float before = tally().performance;
  tally().setPerformanceOffset(100);
  EXPECT_EQ(tally().performance, before + 200);
  world().rewards.grantItem(MyItem::ITEM_BIG, {});
  EXPECT_FALSE(hero().giant);

  hold(FLY);
  stepSeconds(3);
  EXPECT_GT(hero().getPositionY(), 550);
  EXPECT_EQ(std::pair(stage().runSpeed, world().gauge.value()), std::pair(800.0f, 0.0f));

  finishFever();
  EXPECT_THAT(stage().backdrop.shownBackground(), testing::AnyOf(run::BG_RAIN, run::BG_MAPLE));
  EXPECT_FLOAT_EQ(world().gauge.value(), 5);
  EXPECT_TRUE(isShown(JUMP) && !isShown(FLY) && !runScene->getChildByName("teaching"));
  EXPECT_FALSE(SaveData::_flag_bonusTimeOperate);
  land();
}

TEST_F(FeverTest, AButtonLetGoDuringAPauseIsNotStuckAfterIt) {
  startCourse();
  enterFever();
  input.keyDown("Space");
  stepFrames(2);
  EXPECT_TRUE(hero().dragonUp);
  press(PAUSE);
  input.keyUp("Space");
  // This button resumes the run, which moves again a little over two seconds later; 2.3 seconds
  // get past that wait.
  press(11421);
  stepSeconds(2.3f);
  EXPECT_FALSE(hero().dragonUp);
}

TEST_F(FeverTest, FeverWaitsForASprintOrTheGiantFormToEnd) {
  startCourse();
  world().powerUps.setAcceleratedTime(run::ACC_FAST, 1500, 60);
  stage().loadout.giantDuration = 4;
  world().powerUps.setBig();
  enterFever();
  // The giant form lasts 4 seconds and fever needs its usual 0.7 after that, which makes 4.7.
  EXPECT_NEAR(stage().playTime, 4.7f, 0.05f);
}

TEST_F(FeverTest, AHeroWhoSlipsThroughADoorAsFeverBeginsIsNotLostInThePassage) {
  writeChunk("split_3", {FLOOR});
  const std::string main = writeChunk("split_1", {FLOOR, {"event0", 0, 0, 2000, 720}});
  // Cutting the last two characters turns "split_1" into "split", the common name of both parts.
  startOn(CLASSIC, {main.substr(0, main.size() - 2), writeChunk("plain", {FLOOR})});
  world().gauge.setBonusScaleOffset(100);
  // Fever starts at about 0.7 seconds, so a jump at 0.6 puts the hero in the door just before it.
  stepSeconds(0.6f);
  press(JUMP);
  ASSERT_TRUE(hero().small);

  enterFever();
  EXPECT_TRUE(hero().isVisible() && !hero().small);
  EXPECT_EQ(hero().getLocalZOrder(), run::z::HERO);
  finishFever();
  land();
}

TEST_F(FeverTest, SuperItemsAreNeverWasted) {
  SaveData::setCountChaoJiFeiXing(3);
  SaveData::setCountChaoJiFuTi(1);
  startCourse();
  for (const int button : {SUPER_FLIGHT, SUPER_FLIGHT, SUPER_ESCALATOR, SUPER_ESCALATOR}) {
    press(button);
  }
  // The repeated presses cost nothing: the second flight leaves 2 of 3, and the second escalator
  // finds the stock already at 0.
  EXPECT_EQ(stage().runSpeed, 1500);
  EXPECT_EQ(std::pair(textOf(14739), textOf(14741)),
            (std::pair<std::string, std::string>("2", "0")));

  stepSeconds(15.1f);
  press(SUPER_ESCALATOR);
  EXPECT_FALSE(world().powerUps.escalatorTime.isRunning());
  dropOffScreen();
  press(SUPER_FLIGHT);
  EXPECT_EQ(SaveData::_countChaoJiFeiXing, 2);
}

TEST_F(FeverTest, EachSuperItemIsIntroducedAfterAFeverWithAFreeOne) {
  const engine::Handle<HelpPage> help = engine::create<HelpPage>();
  gamemenu::setFactories({.screens = {{gamemenu::MENU_HELP_01, [&] { return help.get(); }}}});
  startCourse();

  for (const int page : {12, 13}) {
    stepSeconds(25);
    EXPECT_EQ(help->getParent(), nullptr);
    enterFever();
    finishFever();
    // The page must still be absent 9 seconds after the fever and be there at 10.
    stepSeconds(9);
    EXPECT_EQ(help->getParent(), nullptr);
    stepSeconds(1);
    ASSERT_EQ(help->page, page);
    EXPECT_TRUE(runScene->isPaused());
    help->close();
    stepFrames(1);
    EXPECT_EQ(hero().accelerated, page == 12);
    EXPECT_EQ(world().powerUps.escalatorTime.isRunning(), page == 13);
  }
  EXPECT_EQ(SaveData::_countChaoJiFeiXing + SaveData::_countChaoJiFuTi, 0);
}

}  // namespace
