// The texture budget against what a run draws.

#include <gtest/gtest.h>

#include "core/gamemenu.h"
#include "engine/gfx/Texture.h"
#include "game/RunScene.h"
#include "game/run/RunTextures.h"
#include "tools/drive/Driver.h"
#include "tools/drive/pilot/Autopilot.h"

namespace {

using gamemenu::MenuType;
using gamemenu::replaceScene;
using run::RunScene;

constexpr double MENU_SECONDS = 0.5;
constexpr double LONGEST_LOAD_SECONDS = 10;
constexpr double RUN_SECONDS = 3;

struct RunTexturesTest : testing::Test {
  // Steps and draws every frame, until the time is up or `isDone`.
  void playFor(
      double seconds, const std::function<bool()>& isDone = [] { return false; }) {
    for (int frame = 0; frame < drive::Driver::framesIn(seconds) && !isDone(); ++frame) {
      if (RunScene::running()) pilot.touch();
      driver.step();
      driver.draw();
    }
  }

  drive::Driver driver;
  drive::Autopilot pilot{driver};
};

// The menus fill the budget first. The tutorial and the extreme run have the most pictures of their
// own, and a treasure run flies the dragon.
TEST_F(RunTexturesTest, ARunKeepsEverySheetThatItsLoadingScreenUploaded) {
  driver.run("install \n launch \n until InfoScene \n tap start \n until MyOpen");
  for (const MenuType run :
       {gamemenu::MENU_LOAD_TUTORIAL, gamemenu::MENU_LOAD_EXTREME, gamemenu::MENU_LOAD_TREASURE}) {
    for (const MenuType menu :
         {gamemenu::MENU_MAIN, gamemenu::MENU_SHOP_HERO, gamemenu::MENU_SHOP_PET,
          gamemenu::MENU_EQUIP, gamemenu::MENU_EVENT}) {
      replaceScene(menu);
      playFor(MENU_SECONDS);
    }
    replaceScene(run);
    playFor(LONGEST_LOAD_SECONDS, RunScene::running);
    ASSERT_TRUE(RunScene::running());
    playFor(RUN_SECONDS);

    for (const engine::Texture* texture : run::runTextures()) {
      EXPECT_TRUE(texture->isUploaded()) << texture->path() << " was made room for in " << run;
    }
  }
}

}  // namespace
