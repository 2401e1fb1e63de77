#include "GameApp.h"

#include <gmock/gmock.h>

#include "core/gamemenu.h"
#include "data/DataCompute.h"
#include "tools/drive/Driver.h"

namespace {

TEST(GameAppTest, AGameThatHasEndedLeavesNeitherScreensNorListenersBehind) {
  drive::Driver().run("launch \n until InfoScene \n tap start \n until MyOpen");
  EXPECT_EQ(gamemenu::findScene(gamemenu::MENU_MAIN), nullptr);

  constexpr int TOP_GRADE_EQUIP = 3;
  gamemenu::setFactories({});
  DataCompute::setEquipLv(TOP_GRADE_EQUIP, 1);  // an announcement would find no banner, and say so
}

}  // namespace
