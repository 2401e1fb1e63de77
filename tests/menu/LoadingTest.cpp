/*
 * Runs the real loading scene from its entrances, the login notice and the logos, to its exits,
 * the title and the runs. The fixture registers factories that build empty scenes tagged with
 * their run and hooks that write their names into one string, so a test can tell which run was
 * built and which preparation came first. Time moves only when a test steps frames or passes
 * hours. The last test leaves loading aside and checks which scenes the app pauses on its return.
 */
#include <functional>

#include "GameApp.h"
#include "InfoScene.h"
#include "core/Pausing.h"
#include "data/DataCompute.h"
#include "data/GameMode.h"
#include "engine/base/HostBridge.h"
#include "engine/ui/Caption.h"
#include "engine/ui/Layout.h"
#include "menu/Logos.h"
#include "menu/MyLoading.h"
#include "tests/support/Save.h"

namespace {

using namespace gamemenu;
using namespace std::chrono_literals;

// Implements Pausable and merely records the call, so that a test can tell whether the app chose
// to pause it.
struct PausableRun : engine::Scene, Pausable {
  void pauseGame() override { wasPaused = true; }
  bool wasPaused = false;
};

// The real loading scene, between stand-ins for what it builds.
class LoadingTest : public SaveTest {
 protected:
  LoadingTest() {
    // The login waits for the test, whatever a game that ran before has left.
    InfoScene::loginSuc = false;
    engine::setHostMethod("LoginGame", {});
    // The hooks append to one string, so it records their order as well as the calls. The pause
    // hook comes last and adds no space.
    Factories all{.loading = MyLoading::create,
                  .warmUpResult = [this] { work += "result "; },
                  .resetCoins = [this] { work += "coins "; },
                  .warmUpPause = [this] { work += "pause"; },
                  .runTextures = [] { return std::vector<engine::Texture*>(); }};
    all.screens[MENU_TITLE] = [] { return engine::create<vq::VqScene>(); };
    // Counts from 0 up to Tutorial, which needs the values of RunScene to be consecutive with
    // Tutorial as the highest.
    for (int run = 0; run <= static_cast<int>(RunScene::Tutorial); ++run) {
      all.runs[RunScene{run}] = [run] {
        engine::Scene* made = engine::Scene::create();
        made->setTag(run);
        return made;
      };
    }
    setFactories(all);
  }

  bool isLoading() const { return dynamic_cast<MyLoading*>(director.getRunningScene()); }

  // Brackets the end of the load by a tenth of a second on either side: for 5, the scene must
  // still be loading at 4.9 and be gone at 5.1.
  void expectLoadToLast(float seconds) {
    stepSeconds(seconds - 0.1f);
    EXPECT_TRUE(isLoading());
    stepSeconds(0.2f);
    EXPECT_FALSE(isLoading());
  }

  std::string work;
};

TEST_F(LoadingTest, TheGateOpensOnceAfterTheLoginAndLeadsToTheTitle) {
  constexpr engine::Vec2 BUTTON{640, 70};
  const engine::Handle<InfoScene> notice = InfoScene::create();
  show(notice);
  tap(BUTTON);
  stepFrames(1);
  EXPECT_FALSE(isLoading());

  LoginSuc();
  tap(BUTTON);
  // The second tap falls in the same frame as the first and must not start another load. If it
  // did, popping the title below would uncover something other than the notice.
  tap(BUTTON);
  expectLoadToLast(5);
  EXPECT_EQ(director.getRunningScene(), findScene(MENU_TITLE));
  popScene();
  stepFrames(1);
  EXPECT_EQ(director.getRunningScene(), notice);
}

// As every main button does, each title's shows the key that presses it.
TEST_F(LoadingTest, EachTitleShowsTheKeyOfItsButton) {
  for (const char* title : {"ui/info.json", "publish/Scene_open.json"}) {
    SCOPED_TRACE(title);
    const engine::ui::Layout layout = engine::ui::Layout::load(title);
    const engine::Node* button = nullptr;
    const engine::Node* keyCap = nullptr;
    const std::function<void(const engine::Node&)> look = [&](const engine::Node& node) {
      // The search walks the whole tree and keeps the last match. The button is known by the key
      // it answers, the cap by the text it shows.
      if (node.answersKey(engine::keys::ENTER)) button = &node;
      const auto* caption = dynamic_cast<const engine::ui::Caption*>(&node);
      if (caption && caption->getString() == engine::keys::ENTER) keyCap = &node;
      for (const engine::Node* child : node.getChildren()) look(*child);
    };
    look(*layout.root());
    ASSERT_TRUE(button && keyCap);
    const auto centreOf = [](const engine::Node& node) {
      return node.convertToWorldSpace(node.getContentSize().centre());
    };
    EXPECT_TRUE(keyCap->isVisibleInTree());
    EXPECT_LT(centreOf(*keyCap).distanceTo(centreOf(*button)), 300) << "beside the button";
  }
}

TEST_F(LoadingTest, FirstStartGiftsAreGivenUntilTheMainMenuHasBeenSeen) {
  replaceScene(MENU_LOADING);
  expectLoadToLast(5);
  EXPECT_EQ(SaveData::_countChaoJiFuTi, 2);
  // The bonus clock is set back on a first start so that just 300 seconds of the wait remain.
  EXPECT_EQ(DataCompute::getLastBonusTime() + BONUS_MODE_TIME, getLocalTime() + 300);

  SaveData::setIsFristInit(false);
  // Emptying the count makes a second gift visible, since it would no longer be 0 after the load.
  SaveData::setCountChaoJiFuTi(0);
  SaveData::setIsHelp_01(false);
  replaceScene(MENU_LOADING);
  expectLoadToLast(5);
  EXPECT_EQ(SaveData::_countChaoJiFuTi, 0);
  EXPECT_TRUE(SaveData::_isHelp_01) << "while the tutorial is unfinished";
}

TEST_F(LoadingTest, EachTargetBuildsItsRun) {
  struct Case {
    MenuType target;
    RunScene run;
    int playCount;
  };
  // A day each, from Monday.
  for (const Case& c : {Case{MENU_LOAD_COMPETITION, RunScene::CompetitionClassic, 0},
                        Case{MENU_LOAD_COMPETITION, RunScene::CompetitionExtreme, 0},
                        Case{MENU_LOAD_CLASSIC, RunScene::Classic, 1},
                        Case{MENU_LOAD_EXTREME, RunScene::Extreme, 2},
                        Case{MENU_LOAD_TREASURE, RunScene::Treasure, 3},
                        Case{MENU_LOAD_TUTORIAL, RunScene::Tutorial, 3},
                        Case{MENU_LOAD_COMPETITION, RunScene::CompetitionClassic, 3}}) {
    work.clear();
    replaceScene(c.target);
    expectLoadToLast(3);
    EXPECT_EQ(RunScene{director.getRunningScene()->getTag()}, c.run);
    EXPECT_EQ(SaveData::_playCount, c.playCount);
    // A tutorial warms up the pause screen alone; the other runs also need the result screen and
    // the coins, in that order.
    EXPECT_EQ(work, c.run == RunScene::Tutorial ? "pause" : "result coins pause");
    EXPECT_EQ(SaveData::_today, getLocalDay());
    pass(24h);
  }
}

TEST_F(LoadingTest, TheSpareLogosLeadToTheLoad) {
  show(engine::create<MyLogo>());
  stepSeconds(1.4f);
  // The first logo gives way between 1.4 and 1.6 seconds.
  EXPECT_FALSE(isLoading());
  stepSeconds(0.2f);
  EXPECT_TRUE(isLoading());

  show(engine::create<VQLogoScene>());
  stepSeconds(2.1f);
  EXPECT_TRUE(isLoading());
}

TEST_F(LoadingTest, ComingBackPausesTheNamedRunsOnly) {
  GameApp app;
  // The scene's name decides, not its type: each of these scenes implements Pausable, yet
  // Playing_03 and the unnamed one must get no call.
  for (const auto& [name, pauses] : {std::pair{"Playing", true},
                                     {"Playing_02", true},
                                     {"Playing_04", true},
                                     {"Playing_03", false},
                                     {"", false}}) {
    auto* run = engine::create<PausableRun>();
    run->setName(name);
    show(run);
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_EQ(run->wasPaused, pauses) << name;
  }
}

}  // namespace
