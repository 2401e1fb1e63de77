/*
 * Drives the whole game to the main menu and tests its popups, rewards and ranking board there.
 * The constructor sets the save data between the opening screen and the menu, so the menu starts
 * without help pages or daily awards in the way. Tests then fill the ranking service in place of a
 * server, run scripts, or hand touches straight to widgets where two presses must share one frame.
 * Scene and layout are looked up afresh on each use, because the running scene can change.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/MyKTPlay.h"
#include "core/gamemenu.h"
#include "core/notice.h"
#include "data/DataCompute.h"
#include "data/SaveData.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "menu/shared/MyReward.h"
#include "tools/drive/Driver.h"

namespace {

using namespace engine;

// What no journey can reach: a ranking service's answers, and presses within one frame.
class MainMenuTest : public testing::Test {
 protected:
  MainMenuTest() {
    driver.run("launch \n until InfoScene \n tap start \n until MyOpen");
    // These values must be in place before the tap on 3 below leads to the menu, which acts on
    // them as it opens.
    SaveData::isHelp.fill(false);
    SaveData::setIsAwardsReceived(true);
    SaveData::setLastBonusTime("0");
    driver.run("tap 3 \n until MyMainMenu");
  }

  static Node* scene() { return Director::get().getRunningScene(); }
  static ui::Layout ui() { return {scene()}; }

  // The touches go straight to the widget and no frame passes between them, so a button that is
  // disabled only by the next update would take both presses.
  static void pressTwiceInOneFrame(int tag) {
    for (int press = 0; press < 2; ++press) {
      ui().get(tag)->onTouch(TouchPhase::Began, touchOn(tag));
      ui().get(tag)->onTouch(TouchPhase::Ended, touchOn(tag));
    }
  }

  static Touch touchOn(int tag) {
    const Node* widget = ui().get(tag);
    const Vec2 centre = widget->convertToWorldSpace(widget->getContentSize().centre());
    return {0, centre, centre, centre};
  }

  // The rank counts from 1 and the board from 0. Scores fall by 80 a row, so rank 5 has 9000 - 320
  // = 8680.
  void fillBoard(int ownRank) {
    for (int i = 0; i < MyKTPlay::BOARD_SIZE; ++i) {
      PlayerData& row = ranking.board[i];
      row = {i + 1, i + 1, 9000 - 80 * i, fmt::format("忍者{}", i + 1)};
      ranking.setHeroLv(row);
    }
    ranking.boardCount = MyKTPlay::BOARD_SIZE;
    ranking.setOwn(ranking.board[ownRank - 1]);
  }

  drive::Driver driver;
  MyKTPlay& ranking = *MyKTPlay::_instance;
};

TEST_F(MainMenuTest, AFullBoardOpensAtTheOwnRowAndScrollsToBothEnds) {
  // Rank 5 opens the window one row above its own, so the first row shows rank 4 and the second
  // the player. Dragging by -400 exceeds the 3 * 95 = 285 back to the top, and thirty drags of 380
  // exceed the 96 * 95 = 9120 to the end.
  fillBoard(5);
  driver.run(R"(
    tap competition/enter
    wait 0.6
    expect visible emptyBoard == false
    expect text topList/0/other/4_999 == 4
    expect text topList/1/us/wanjiaming == 忍者5
    drag 1211 0 -400
    expect visible topList/0/gold == true
    expect visible topList/2/cuprum == true
    repeat 30
      drag 1211 0 380
    end
    expect text topList/4/other/4_999 == 100
  )");
}

TEST_F(MainMenuTest, AMetGoalIsMarkedAndClaimedOnce) {
  // A score of 2500 meets two goals. The second button stays hidden until the first goal is
  // claimed; together they pay 1000 + 2000 gold. The next goal, 3000, is not met, so the mark goes
  // out.
  ranking.submitScore(2500);
  driver.run(R"(
    open 13
    wait 0.6
    expect visible 48156 == true
    tap 48153
    expect visible Button_234_1 == false
    tap Button_234_0
    expect text rewardPiece/10667 == 金币*1000
    tap 14619
    wait 0.5
    tap Button_234_1
    tap 14619
    expect get gold == 3000
    expect visible Image_229_1 == true
    expect visible Image_239_2 == true
    expect text Label_213_2 == 达到3000米
    expect visible 48156 == false
  )");
}

TEST_F(MainMenuTest, TheNicknameIsAskedForBeforeTheWeeklyRewardIsPaid) {
  ranking.needSetNickname = true;
  ranking.lastWeekRank = 3;
  SaveData::setIsTopReward(true);
  // The first tap on 1394 must bring up the nickname input and pay nothing. Only after a name has
  // been typed does the same button show third place and its 400 diamonds.
  driver.run(R"(
    wait 0.1
    tap 1394
    expect visible nicknameInput == true
    expect get diamond == 0
    tap 1860
    type 疾风
    tap 1394
    expect text 11451 == 第3名
    expect text 11456 == 钻石400个
    tap 4838
    expect visible jingdianpaihangjiangli == false
    expect get diamond == 400
  )");
  EXPECT_EQ(ranking.newNickname, "疾风");
}

TEST_F(MainMenuTest, TheTutorialComesBeforeAnyExtremeRun) {
  driver.run("tap 109 \n wait 0.5 \n tap 4953 \n until Playing_03");
  EXPECT_EQ(DataCompute::getHeartCount(), 9);
}

TEST_F(MainMenuTest, TheFifthRunBringsAFreeScrollOnTheClassicPanel) {
  // This help flag is set, yet the panel opened by 11 must show no help. The scroll is then taken
  // on the panel opened by 10.
  SaveData::setIsHelp_11(true);
  SaveData::setPlayCount(5);
  driver.run(R"(
    open 11
    wait 0.5
    expect visible help == false
    open 10
    wait 0.5
    tap 28622
    expect text 25594 == 点石成金
    expect get shenMiJuanZhouType == 18
  )");
}

TEST_F(MainMenuTest, TwoPressesInOneFrameSpendOneHeart) {
  driver.run("tap 106 \n wait 0.5");
  pressTwiceInOneFrame(4953);
  // The menu starts with ten hearts, so a second payment would leave eight.
  EXPECT_EQ(DataCompute::getHeartCount(), 9);
}

// Two fingers open the draw and the settings in one frame, and the settings replay the tutorial.
// The draw stayed on the menu, but had lost its updates with it, and would never end a draw.
TEST_F(MainMenuTest, AScreenLeftOnTheMenuWhenItWasReplacedIsGoneOnReturn) {
  constexpr int DRAW = 29, SETTINGS = 35, REPLAY_TUTORIAL = 1419, CLOSE_DRAW = 14398;
  // Both fingers go down before either is lifted, so the second button has already begun its press
  // when the first one opens its screen.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    for (const int button : {DRAW, SETTINGS}) ui().get(button)->onTouch(phase, touchOn(button));
  }
  driver.run(
      fmt::format("tap {} \n until Playing_03 \n open 7 \n until MyMainMenu", REPLAY_TUTORIAL));
  EXPECT_EQ(driver.query("visible subMenu"), "false");
  // The draw must also open and close normally after the return, which one without updates could
  // not do.
  driver.run(fmt::format("tap {} \n tap {} \n expect visible MyDraw == false", DRAW, CLOSE_DRAW));
}

TEST_F(MainMenuTest, TwoPressesInOneFramePayOneDailyAward) {
  SaveData::setIsAwardsReceived(false);
  // The constructor marked the awards as received; clearing the flag on the running menu is enough
  // to bring the popup up.
  driver.run("until MyDailyAwards");
  pressTwiceInOneFrame(11469);
  EXPECT_EQ(SaveData::_gold, 2000);
}

TEST_F(MainMenuTest, TheFifthDayGivesAMissingCatAndShowsIt) {
  SaveData::setLoginDays(5);
  SaveData::petLV.set(PET_CAT, NOT_OWNED);
  SaveData::setIsAwardsReceived(false);
  driver.run("until MyDailyAwards \n expect visible day_5 == false \n tap 11469");
  // Level 0 means owned. The gold stays at 0 because the cat is the day's whole award.
  EXPECT_EQ(DataCompute::getPetLv(PET_CAT), 0);
  EXPECT_EQ(SaveData::_gold, 0);
  EXPECT_EQ(ui().get<Sprite>("portrait")->getSpriteFrame(), frames::named("pet_01.png"));
}

TEST_F(MainMenuTest, OneLongFrameStillLeavesTheModeChoiceWhole) {
  driver.run("open 13 \n wait 0.6 \n down 190");
  driver.lift("190");
  // A single step of a whole second is far longer than a normal frame. The animation must still
  // end exactly at its final opacity and position, and not stop short or overshoot.
  scene()->update(1);
  for (const int tag : {93, 96, 98, 28, 40}) EXPECT_EQ(ui().get(tag)->getOpacity(), 255) << tag;
  EXPECT_EQ(ui().get(93)->getPositionX(), 275);
  EXPECT_FALSE(ui().isVisible(186));
}

TEST_F(MainMenuTest, TheBannerPassesByTheClockAndLetsTouchesThrough) {
  auto* banner =
      dynamic_cast<notice::Banner*>(gamemenu::showOverlay(scene(), gamemenu::MENU_NOTICE));
  banner->setString("恭喜获得了黄金级装备");
  driver.run("wait 3");
  EXPECT_NEAR(ui().get(23697)->getPositionX(), 680, 4);
  // The tap must reach the button below the banner. The banner is fading about 7.75 seconds after
  // it appeared and has left the scene by about 8.15.
  driver.run("tap 106 \n wait 4.75");
  EXPECT_LT(ui().get(23696)->getOpacity(), 255);
  driver.run("wait 0.4");
  EXPECT_EQ(banner->getParent(), nullptr);
}

TEST_F(MainMenuTest, RewardsLineUpInOneOrTwoRowsAndTheirFireworksEnd) {
  // Pieces stand 250 apart and are centred on 640. Four fit in one row; five are split into three
  // above and two below.
  const std::vector<std::vector<Vec2>> batches = {
      {{390, 356}, {640, 356}, {890, 356}, {515, 175}, {765, 175}},
      {{265, 270}, {515, 270}, {765, 270}, {1015, 270}},
      {{640, 270}}};
  MyReward* popup = MyReward::showOver(scene());
  for (const auto& centres : batches) {
    for (size_t i = 0; i < centres.size(); ++i) {
      // The last argument is true for the first reward of a batch. The count below shows that the
      // pieces of the batch before are gone by then.
      popup->addReward("金币", Sprite::createWithSpriteFrameName("money_50_00.png"), i == 1,
                       i == 0);
    }
    size_t count = 0;
    for (const auto& frame : popup->getChildByName("ui")->getChildren()) {
      if (frame->getName() != "rewardPiece") continue;
      // A piece's centre lies 112.2 to the right of its position.
      EXPECT_NEAR(frame->getPositionX() + 112.2f, centres.at(count).x, 0.01);
      EXPECT_EQ(frame->getPositionY(), centres.at(count++).y);
    }
    EXPECT_EQ(count, centres.size());
    EXPECT_EQ(popup->findByName("light") != nullptr, count == 1);
  }
  // Finished fireworks must be removed from the popup, or its children would pile up.
  driver.run("wait 20");
  EXPECT_LE(popup->getChildren().size(), 5u);
}

}  // namespace
