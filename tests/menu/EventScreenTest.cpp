/*
 * Plays the game through driver scripts up to the event screen and checks what its buttons do to
 * the balance, the tabs and the scene stack. The fixture's constructor makes the whole journey to
 * MyEvent, so a test body starts on that screen. Scripts and direct SaveData calls work on the
 * same running game, and save data is set before the taps that depend on it.
 */
#include <gtest/gtest.h>

#include "data/DataCompute.h"
#include "data/SaveData.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "tools/drive/Driver.h"

namespace {

constexpr int ALL_BUT_THE_LAST_GROUP = (1 << 12) - 1;  // of the growth tasks, claimed

class EventScreenTest : public testing::Test {
 protected:
  EventScreenTest() {
    // The purchase test counts from these 1000 diamonds: 1000 - 388 = 612.
    driver.run("install \n set isTeaching bool true \n set diamond int 1000");
    driver.run("set isHelp_01 bool false \n set isHelp_07 bool false");
    driver.run("launch \n until InfoScene \n tap start \n until MyOpen \n open 7");
    driver.run("until MyMainMenu \n tap 48419 \n until MyEvent");
  }

  // Within the frame, as one of several fingers.
  void tapAtOnce(int tag) {
    const engine::Node* button = engine::ui::Layout(director.getRunningScene()).get(tag);
    driver.press("finger", button->convertToWorldSpace(button->getContentSize().centre()));
    driver.lift("finger");
  }

  drive::Driver driver;
  engine::Director& director = engine::Director::get();
};

TEST_F(EventScreenTest, NoButtonComesBetweenABoxsPaymentAndItsPrize) {
  driver.run("tap Image_19_3/Button_20");
  // Three presses arrive before a frame passes, yet 612 diamonds and a single step of achievement
  // 38 mean that just one of them was paid.
  tapAtOnce(81093);
  tapAtOnce(55797);
  tapAtOnce(64660);
  driver.run("wait 0.1 \n expect get diamond == 612 \n expect get achievement_38 == 1");
}

// A request that lingered would rebuild the list in every frame, under the finger.
TEST_F(EventScreenTest, ARequestForAClosedTabIsDroppedAndTheOthersStillAnswer) {
  SaveData::setFlag_growTask(ALL_BUT_THE_LAST_GROUP);
  SaveData::equipLV.fill(0);
  driver.run(R"(
    tap Image_19_6/Button_20
    tap Button_46_0
    expect visible huodong_7 == true
    tap Image_19_5/Button_20
    expect visible huodong_6 == true
  )");
}

TEST_F(EventScreenTest, TheDrawThatAGoButtonOpensLiesUnderTheToasts) {
  SaveData::setFlag_growTask(ALL_BUT_THE_LAST_GROUP);
  SaveData::isHelp.fill(false);
  SaveData::setIsAwardsReceived(true);
  // With no diamonds the draw answers the tap with a toast, which must be the scene's last child
  // to lie on top.
  SaveData::setDiamond(0);
  driver.run("tap Image_19_6/Button_20 \n tap Button_46_1 \n until MyMainMenu \n tap 10636");
  EXPECT_EQ(director.getRunningScene()->getChildren().back()->getTag(), DataCompute::TOAST_TAG);
}

TEST_F(EventScreenTest, AGoButtonLeavesNoSecondMainMenuUnderTheFirst) {
  driver.run("tap Image_19_6/Button_20 \n tap Button_46_0 \n until MyMainMenu");
  // A second main menu below would become the running scene here instead of InfoScene.
  director.popScene();
  driver.run("wait 0.1 \n expect scene == InfoScene");  // the bottom of the stack
}

}  // namespace
