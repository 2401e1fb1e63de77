/*
 * Opens the pause panel over a paused scene and checks its three buttons: going on after a
 * countdown, switching the sound and leaving for a menu. The menus are blank screens that note
 * their type in opened.
 */
#include "core/Pausing.h"
#include "game/MyPause.h"
#include "tests/game/ScreenFixture.h"

using namespace gamemenu;

namespace {

constexpr int CONTINUE = 11421;
constexpr int MENU = 11428;
constexpr int SOUND = 1400;

struct PausePanelTest : RunScreenTest {
  // The scene is paused before the panel joins it, so that the panel itself keeps running and its
  // countdown can advance.
  void open(MyPause* panel) {
    pauseTree(scene);
    panel->reinit();
    add(panel);
  }
};

TEST_F(PausePanelTest, ResumesTheRunAfterItsCountdownEachTimeItIsShown) {
  const engine::Node* hero = add(engine::Node::create());
  // The handle keeps the panel alive after removeFromParent(), so the second round tests the same
  // object with whatever the first left behind.
  const engine::Handle<MyPause> panel = MyPause::create(MODE_CLASSIC);
  for (int time = 0; time < 2; ++time) {
    open(panel);
    stepSeconds(3);
    press(CONTINUE);
    stepSeconds(1);
    // A second restart during the countdown must not begin it anew. The run resumes about two
    // seconds after the button; a fresh countdown would still have one to go.
    panel->restart(true);
    stepSeconds(1);
    EXPECT_TRUE(hero->isPaused());
    stepSeconds(0.1f);
    EXPECT_FALSE(hero->isPaused() || scene->isPaused());
    EXPECT_FALSE(panel->countdownArmature->isPlaying()) << "or it would show behind the next pause";
    panel->removeFromParent();
  }
}

TEST_F(PausePanelTest, TheSoundButtonShowsItsState) {
  open(MyPause::create(MODE_CLASSIC));
  for (const bool isOn : {false, true}) {
    press(SOUND);
    EXPECT_EQ(SaveData::_isBGM, isOn);
    EXPECT_EQ(ui().isVisible(1406), isOn);
    EXPECT_EQ(ui().isVisible(1404), !isOn);
  }
}

TEST_F(PausePanelTest, LeavesForTheMenuOfItsMode) {
  const std::tuple<e_gameMode, bool, MenuType> cases[] = {
      {MODE_CLASSIC, true, MENU_MAIN},   {MODE_CLASSIC, false, MENU_MAIN_READY_CLASSIC},
      {MODE_BONUS, false, MENU_MAIN},    {MODE_EXTREME, true, MENU_MAIN_READY_EXTREME},
      {MODE_TUTORIAL, false, MENU_MAIN}, {MODE_COMPETITION, false, MENU_MAIN_COMPETITION}};
  // A due help sends only the classic run to the main menu; the extreme run goes to its own menu
  // even so.
  for (const auto& [mode, isHelpDue, menu] : cases) {
    SaveData::setIsHelp_04(isHelpDue);
    show(scene = engine::Scene::create());
    open(MyPause::create(mode));
    EXPECT_EQ(ui().isVisible(16844), mode == MODE_BONUS);
    press(MENU);
    // The exchange empties the diary, so the next case sees only its own menu.
    EXPECT_THAT(std::exchange(opened, {}), testing::ElementsAre(menu));
  }
}

}  // namespace
