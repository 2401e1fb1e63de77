/*
 * Plays a sketched game through scripted input and checks what its host does around it: pauses,
 * dialogs and a disk without room. The driver launches the sketch's application, runs commands or
 * single steps, and answers queries about what is on the screen. The sketch's diary tells which
 * buttons and pauses the game itself noticed.
 */
#include <gmock/gmock.h>

#include "engine/base/HostBridge.h"
#include "engine/base/Store.h"
#include "host/Dialogs.h"
#include "host/ninja-runner/NinjaRunner.h"
#include "tests/support/AssetRoot.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sketch.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

namespace {

using testing::ElementsAre;

TEST(GameHostTest, BackgroundAndForegroundComeInPairsAndCancelHeldTouches) {
  Sketch sketch;
  sketch.addButton("jump", {200, 200});
  drive::Driver({.application = sketch.application()}).run(R"(
    launch
    foreground
    down jump
    background
    background
    foreground
    foreground
    up jump
  )");
  // The repeated commands add no entries, nor does the release of a touch that is already
  // cancelled. The driver is a temporary, gone before this line, so its leaving is in the diary
  // too.
  EXPECT_THAT(sketch.diary, ElementsAre("jump cancelled", "background", "foreground",
                                        /* on leaving */ "background"));
}

TEST(GameHostTest, TheExitDialogTakesAllInputAndEndsTheGameOnlyWhenConfirmed) {
  host::offerHostMethods();
  Sketch sketch;
  sketch.addButton("corner", {60, 60});
  drive::Driver driver({.application = sketch.application()});
  driver.run("launch");

  for (const char* refusal : {"key back", "tap cancel"}) {
    engine::callHost("showExitGameDialog");
    // Aimed at the corner button under the dialog: the empty diary below proves that the press
    // never reached it.
    driver.run("tap 60,60");
    driver.run(refusal);
    EXPECT_EQ(driver.query("visible corner"), "true") << refusal;
  }
  EXPECT_THAT(sketch.diary, ElementsAre());

  engine::callHost("showExitGameDialog");
  driver.run("key enter");
  EXPECT_TRUE(engine::Director::get().hasEnded());
}

TEST(GameHostTest, TheSaveDialogShowsThePathUntilItIsAnswered) {
  Sketch sketch;
  drive::Driver driver({.application = sketch.application()});
  driver.run("launch");
  for (const char* answer : {"key back", "key enter", "tap confirm"}) {
    host::showSaveMovedDialog("/saves/old");
    EXPECT_EQ(driver.query("text path"), "/saves/old");
    driver.run(answer);
    EXPECT_EQ(driver.query("visible path"), "false") << answer;
  }
}

TEST(GameHostTest, ADialogThatCannotBeAnsweredIsNotShown) {
  const TempFolder assets;
  assets.write("host/exit.json", R"({ "type": "panel" })");
  const AssetRoot root(assets.path());
  LogCapture log;
  host::showExitDialog([] {});
  EXPECT_EQ(engine::Director::get().getDialog(), nullptr);
  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("host/exit.json has no confirm button")));
}

TEST(GameHostTest, AFullDiskIsToldOnceAndLosesNothing) {
  namespace store = engine::store;
  const TempFolder save;
  Sketch sketch;
  {
    drive::Driver driver({.save = save.path(), .application = sketch.application()});
    driver.run("launch");
    // Declared after the driver and so destroyed before it: the disk has room again when the
    // driver closes, and the gold of 2 can still be saved.
    const FullDisk disk;
    store::setInt("gold", 1);
    driver.step();
    EXPECT_EQ(driver.query("text path"), save.path().string());
    driver.run("key enter");
    store::setInt("gold", 2);
    driver.step();
    EXPECT_EQ(driver.query("visible path"), "false");
  }
  store::open(save.path());
  EXPECT_EQ(store::getInt("gold"), 2);
  store::close();
}

}  // namespace
