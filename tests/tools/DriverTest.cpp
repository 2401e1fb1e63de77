/*
 * Runs drive scripts against a small sketched scene and checks what they touch, report, draw and
 * do to the clock. The fixture hands the sketch's application to a driver, and a script's "launch"
 * starts it. Widgets are placed beforehand, taps are read back from the sketch's diary, and a
 * failing script surfaces as a drive::Failure whose text names the line and the reason. A driver
 * keeps its state between calls of run(), so later scripts in a test build on earlier ones.
 */
#include "tools/drive/Driver.h"

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/gfx/Image.h"
#include "engine/scene/Action.h"
#include "engine/scene/DrawNode.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sketch.h"
#include "tests/support/TempFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DriverTest : public testing::Test {
 protected:
  // Returns an empty string when the script succeeds, which then matches none of the expected
  // reasons. Exceptions of other types pass through and fail the test.
  std::string failureOf(const std::string& script) {
    try {
      driver.run(script);
      return "";
    } catch (const drive::Failure& failure) {
      return failure.what();
    }
  }

  // Must stay above the driver, which is built from it and has to be destroyed first.
  Sketch sketch;
  drive::Driver driver{{.application = sketch.application()}};
};

TEST_F(DriverTest, ATagMeansTheFrontmostVisibleWidgetUnlessAPathSaysOtherwise) {
  // Three buttons share tag 7. The row joins the scene before "front", so its button lies further
  // back; "hidden" comes last of all and would win if visibility did not count.
  auto* row = engine::Node::create();
  sketch.scene->addChild(row, 0, "row");
  sketch.addButton("back", {100, 100}, row)->setTag(7);
  sketch.addButton("front", {300, 100})->setTag(7);
  auto* hidden = sketch.addButton("hidden", {500, 100});
  hidden->setTag(7);
  hidden->setVisible(false);
  // The line break is expected to read as a space, and the # inside the quotes must not start a
  // comment as it does after "tap Button[0]".
  hidden->title()->setString("藏 #\n起");

  driver.run(R"(
    launch
    tap 7
    tap row/7
    tap Button[0]  # by class, counted from the back
    tap 300,100
    expect visible hidden == false
    expect text hidden == "藏 # 起"
  )");
  EXPECT_THAT(sketch.diary, ElementsAre("front", "back", "back", "front"));
}

TEST_F(DriverTest, AFailureNamesItsLineAndReason) {
  sketch.addButton("under", {100, 100});
  sketch.addButton("over", {120, 100});
  sketch.addButton("hidden", {500, 100})->setVisible(false);
  sketch.addButton("far", {2000, 100});
  // The value has to be set before the launch; the case "set gold int 1" below shows that it is
  // refused afterwards.
  driver.run("set gold int 10 \n launch");

  const std::pair<std::string, std::string> cases[] = {
      {"\n\ntap under", "script:3: tap under: the touch would land on Button over"},
      {"tap hidden", "it is hidden"},
      {"tap far", "off the screen"},
      {"tap nothing", "there is no nothing"},
      {"up over", "not held"},
      {"dance", "no such command"},
      {"drag over 5", "usage: drag WIDGET DX DY"},
      {"wait soon", "not a number"},
      {"shot between.png 1.5", "the fraction of a step lies from 0 to 1"},
      {"shot between.png -0.5", "the fraction of a step lies from 0 to 1"},
      {"until Playing 0.1", "the scene is still"},
      {"set gold int 1", "already loaded"},
      {"get silver", "no such key"},
      {"expect get gold < 9", "it is \"10\""},
      {"expect get gold > 10", "it is \"10\""},
      {"await get gold != 10", "it is \"10\""},
      {"key bakc", "no such key"},
      {"clock 1e300", "out of range"},
      {"repeat 2000000000 \n scene \n end", "script:3: the script grows too long"},
      {"repeat 2", "script:1: repeat without an end"},
      {"include nowhere.drive", "cannot read nowhere.drive"},
  };
  // All cases share one driver, so this also needs it to stay usable after each failure, with gold
  // still at 10.
  for (const auto& [script, reason] : cases) EXPECT_THAT(failureOf(script), HasSubstr(reason));
  // Tells numbers from text: compared as strings, "10" would come before "9" and the second check
  // would fail.
  driver.run("expect get gold >= 10 \n expect get gold > 9 \n expect get gold < 11");
  driver.run("expect get diamond == 0 \n expect get isSE == false");  // missing from the store
}

TEST_F(DriverTest, AShotAtAFractionShowsTheSceneBetweenTheLastTwoSteps) {
  constexpr engine::Color RED{255, 0, 0};
  engine::DrawNode* block = engine::DrawNode::create();
  block->drawPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, RED);
  block->setPosition(100, 100);
  // 1200 points in one second at 20 a step means 60 steps a second, so the wait of 0.1 below takes
  // about six.
  block->runAction(engine::act::moveBy(1, {1200, 0}));  // 20 points a step
  sketch.scene->addChild(block);
  const TempFolder folder;
  const auto leftmostRed = [&](const std::string& fraction) {
    const std::string file = folder.path() / ("at" + fraction + ".png");
    driver.run(fmt::format("shot {} {}", file, fraction));
    const engine::Image shot = engine::Image::decode(engine::readAsset(file), file);
    // Goes through whole columns from the left, so the first hit is the block's left edge. The
    // match is exact, and -1 means that no pure red was drawn.
    for (int x = 0; x < shot.width; ++x) {
      for (int y = 0; y < shot.height; ++y) {
        const uint8_t* pixel = shot.pixel(x, y);
        if (engine::Color{pixel[0], pixel[1], pixel[2]} == RED) return x;
      }
    }
    return -1;
  };
  driver.run("launch \n wait 0.1");
  // Fraction 1 is the newest step and 0 the one before it, 20 points back; 0.5 lies halfway, at
  // 10. The shots can be compared because taking one does not move the scene on.
  const int now = leftmostRed("1");
  EXPECT_GT(now, 100);
  EXPECT_EQ(leftmostRed("0.5"), now - 10);
  EXPECT_EQ(leftmostRed("0"), now - 20);
}

TEST_F(DriverTest, IncludesAndRepeatsRunOnAClockThatMovesWithTheFrames) {
  const TempFolder folder;
  // Names its neighbour without a folder, so an include has to be looked up next to the file that
  // contains it.
  folder.write("shared/second.drive", "repeat 2 \n include half.drive \n end");
  folder.write("shared/half.drive", "wait 0.5");
  driver.run("launch");
  const auto start = engine::wallClock();

  driver.run("repeat 3 \n include " + folder.path().string() + "/shared/second.drive \n end");
  driver.run("clock 60");
  // Three times two waits of 0.5 make 3 seconds, and "clock 60" adds 60. The match can be exact
  // because the clock follows the frames and not real time.
  EXPECT_EQ(engine::wallClock() - start, std::chrono::seconds(63));
}

TEST(DriverLogTest, ALoggedErrorFailsTheCommandUnlessItKeepsGoing) {
  for (const bool keepsGoing : {false, true}) {
    const LogCapture log;
    Sketch sketch;
    // Falls due in the middle of the script's wait of one second, so the error comes from a
    // running frame and not from the command itself.
    sketch.scene->scheduleOnce([](float) { engine::engineLog.error("no such frame"); }, 0.5f);
    drive::Driver driver({.keepsGoing = keepsGoing, .application = sketch.application()});
    if (keepsGoing) {
      driver.run("launch \n wait 1");
    } else {
      EXPECT_THROW(driver.run("launch \n wait 1"), drive::Failure);
    }
    // The error is logged once either way; keepsGoing only decides whether the command fails for
    // it.
    EXPECT_THAT(log.errors, ElementsAre("no such frame"));
  }
}

}  // namespace
