#include "core/MyKTPlay.h"
#include "core/gamemenu.h"
#include "core/notice.h"
#include "data/DataCompute.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Save.h"

namespace {

using namespace gamemenu;
using namespace std::chrono_literals;

// Stands for any screen, the banner included.
struct Screen : notice::Banner {
  // Keeps the number of each entry in order. Without scheduleUpdate the frames would not be
  // counted.
  void reinit(int menuType, std::function<void()>) override {
    entries.push_back(menuType);
    scheduleUpdate();
  }
  void update(float) override { ++frames; }
  void setString(std::string shown) override { texts.push_back(shown); }
  void checkEnd() override {}

  std::vector<int> entries;
  std::vector<std::string> texts;
  int frames = 0;
};

// Each factory raises `built`, so a screen that is built twice shows up in the count.
class NavigationTest : public SaveTest {
 protected:
  NavigationTest() {
    Factories all;
    for (const MenuType type : {MENU_MAIN, MENU_SHOP_ITEM, MENU_HELP_01, MENU_NOTICE}) {
      all.screens[type] = [this] {
        ++built;
        return engine::create<Screen>();
      };
    }
    setFactories(all);
  }

  // The cast holds because the factories above create nothing but Screen.
  static Screen* screen(MenuType type) { return static_cast<Screen*>(findScene(type)); }

  // Calls `initMenus` until it has built all, and answers how many calls that took.
  static int buildAll() {
    // Starts at 1 for the last call, the one that answers true and ends the loop.
    int calls = 1;
    while (!initMenus()) ++calls;
    return calls;
  }

  // One for each of the numbers 0 to 56, and one that tells that all are built.
  static constexpr int CALLS_TO_BUILD_ALL = 58;

  int built = 0;
};

TEST_F(NavigationTest, ScreensAreBuiltOnceAndEnteredWithTheNumberAskedFor) {
  EXPECT_EQ(buildAll(), CALLS_TO_BUILD_ALL);

  // Help 01 and 13 share a screen, which is entered with 30 and 42. Fetching it is enough to enter
  // it.
  for (const MenuType type : {MENU_HELP_01, MENU_HELP_13, MENU_SHOP_ITEM_ALT}) getScene(type);
  replaceScene(MENU_MAIN_COMPETITION);
  stepFrames(1);
  // The screen asked for is already running, under another number. It is entered again and keeps
  // its updates, hence two frames.
  replaceScene(MENU_MAIN);
  stepFrames(1);
  EXPECT_EQ(built, 4);
  EXPECT_THAT(screen(MENU_HELP_01)->entries, testing::ElementsAre(30, 42));
  EXPECT_THAT(screen(MENU_SHOP_ITEM)->entries, testing::ElementsAre(21));
  EXPECT_THAT(screen(MENU_MAIN)->entries, testing::ElementsAre(13, 7));
  EXPECT_EQ(screen(MENU_MAIN)->frames, 2);
}

TEST_F(NavigationTest, AnEndOrOtherFactoriesLetGoOfTheScreensAndTheyAreBuiltAgain) {
  buildAll();
  end();
  EXPECT_EQ(findScene(MENU_MAIN), nullptr);
  EXPECT_EQ(buildAll(), CALLS_TO_BUILD_ALL);
  EXPECT_EQ(built, 8);  // each of the four screens twice

  // Without factories nothing can be built, yet the walk over the numbers takes just as many
  // calls.
  setFactories({});
  EXPECT_EQ(findScene(MENU_MAIN), nullptr);
  EXPECT_EQ(buildAll(), CALLS_TO_BUILD_ALL);
}

TEST_F(NavigationTest, UnknownNumberLogsAnErrorAndChangesNothing) {
  LogCapture log;
  // 17 lies within the numbers that initMenus walks, -1 and 99 outside. Each must leave one error.
  replaceScene(MenuType{17});
  pushScene(MenuType{-1});
  EXPECT_FALSE(showOverlay(scene, MenuType{99}));
  stepFrames(1);
  EXPECT_EQ(director.getRunningScene(), scene);
  EXPECT_THAT(log.errors, testing::SizeIs(3));
}

TEST_F(NavigationTest, AnOverlayCanBeFetchedWhereverItHangs) {
  const auto expectToRun = [this] {
    // Exactly one more frame shows that the screen hangs in the running tree once and has not lost
    // its update.
    const int before = screen(MENU_HELP_01)->frames;
    stepFrames(1);
    EXPECT_EQ(screen(MENU_HELP_01)->frames, before + 1);
  };
  showOverlay(engine::Scene::create(), MENU_HELP_02);
  stepFrames(1);  // its parent is destroyed
  showOverlay(scene, MENU_HELP_03);
  expectToRun();

  // What an earlier visit left on the screen must be gone when it is entered again.
  screen(MENU_HELP_01)->addChild(DataCompute::showTipInfo("left over"));
  pushScene(MENU_HELP_04);
  EXPECT_TRUE(screen(MENU_HELP_01)->getChildren().empty());
  expectToRun();
  // A node has one parent, so pushing the overlay as a scene has to take it off the scene it
  // covered.
  EXPECT_TRUE(scene->getChildren().empty());

  popScene();
  stepFrames(1);
  showOverlay(scene, MENU_HELP_05);
  expectToRun();
}

TEST_F(NavigationTest, NoticesNameRivalsOnlyAndNeverInventOne) {
  const auto runForAnHour = [] {
    for (int second = 0; second < 3600; ++second) {
      pass(1s);
      notice::run();
    }
  };
  while (!initMenus()) continue;
  const auto& texts = screen(MENU_NOTICE)->texts;
  // With an empty ranking there is nobody to name, so an hour passes without a notice.
  runForAnHour();
  EXPECT_TRUE(texts.empty());

  MyKTPlay& ranking = *MyKTPlay::_instance;
  ranking.board = {PlayerData{.name = "甲"}, PlayerData{.name = "我"}, PlayerData{.name = "丙"}};
  ranking.boardCount = 3;
  // Rank 2 makes the second row the player's own, and the pattern below admits the other two names
  // alone.
  ranking.own.rank = 2;
  runForAnHour();
  // At most 20 notices in 3600 seconds, so on average they come no closer than 180 seconds apart.
  EXPECT_THAT(texts, testing::SizeIs(testing::AllOf(testing::Ge(11), testing::Le(20))));
  EXPECT_THAT(texts, testing::Each(testing::MatchesRegex("恭喜！(甲|丙)获得了.*")));

  notice::announceOwnEquip(0);
  EXPECT_EQ(texts.back(), "恭喜！获得了（黄金级）装备五彩挂饰！");
  EXPECT_EQ(screen(MENU_NOTICE)->getParent(), scene);
}

}  // namespace
