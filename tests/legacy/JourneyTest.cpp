/*
 * Plays the whole game from launch to result through a scripted driver, once by touch, once by
 * keys and once with broken overlay layouts. Each test first runs TO_THE_MENU, and the first two
 * then let playOut steer a round until the game stops playing. The touch test also reads the save
 * with the sqlite3 command, which must be installed, and starts the game again on the same folder.
 */
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "host/gold-catcher/GoldCatcher.h"
#include "legacy/layers/GameUI.h"
#include "legacy/layers/Overlays.h"
#include "tests/support/AssetRoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

namespace legacy {
namespace {

constexpr std::string_view TO_THE_MENU = R"(
  launch
  until LogoScene
  until GameLoading
  until MenuScene
  wait 1
)";

// Plays to the result, steering toward the lowest falling gold. Answers the score.
int playOut(drive::Driver& driver, const std::function<void(float offset)>& steer) {
  // Takes the first falling piece of positive value, so the "lowest" rests on the order in which
  // golds() keeps its pieces. With nothing to catch it steers by 0, which lets the key player
  // release its keys.
  while (AppManager::getInstance()->isPlaying()) {
    const GameUI& game = *GameUI::getGameUI();
    const auto lowest = std::ranges::find_if(
        game.golds(), [](const Gold* piece) { return piece->value() > 0 && piece->isFalling(); });
    steer(lowest != game.golds().end() ? (*lowest)->pos.x - game.body()->getPositionX() : 0);
    driver.step();
  }
  return GameUI::getGameUI()->score();
}

// The assets, but with the pause and result layouts garbled, while it lives.
class GarbledOverlayLayouts {
 public:
  GarbledOverlayLayouts() {
    // Pause is left out of the first pass so that it becomes a real directory in the copy. Were it
    // a link, writing the garbled files would overwrite the real assets. The second pass links its
    // contents except the .csb files, two of which are then written as garbage.
    linkAllBut(_real, _copy.path(), "Pause");
    linkAllBut(_real + "/Pause", _copy.path() / "Pause", ".csb");
    for (const char* layout : {"Pause/Pause.csb", "Pause/Result.csb"}) {
      _copy.write(layout, "garbled");
    }
  }

 private:
  // Links each entry whose name or extension is not `left`.
  static void linkAllBut(const std::filesystem::path& from, const std::filesystem::path& to,
                         std::string_view left) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
      const std::filesystem::path& path = entry.path();
      if (path.filename() == left || path.extension() == left) continue;
      std::filesystem::create_symlink(path, to / path.filename());
    }
  }

  // The order of these members matters. _real has to be read before _root redirects the assets to
  // the copy, and _root, declared last, is undone before _copy goes.
  const std::string _real = engine::assetRoot();
  const TempFolder _copy;
  const AssetRoot _root{_copy.path()};
};

// Answers the first line of the output, or an empty string if there is none. The query stands in
// double quotes on the shell's command line, so it may contain single quotes but no double ones.
std::string askSqlite(const TempFolder& folder, std::string_view query) {
  const std::string command =
      fmt::format("sqlite3 '{}/save.db' \"{}\"", folder.path().string(), query);
  FILE* output = popen(command.c_str(), "r");
  std::array<char, 1000> line{};
  const bool hasAnswered = fgets(line.data(), line.size(), output);
  pclose(output);
  return hasAnswered ? line.data() : "";
}

TEST(LegacyJourney, ByTouchAndTheBestScoreOutlivesARestart) {
  const TempFolder save;
  const drive::Options options{.save = save.path(), .application = host::GoldCatcher::start};
  int score = 0;
  {
    // The block ends this driver before the save is read and before a second one starts on the
    // same folder, which is what makes it a restart.
    drive::Driver driver(options);
    driver.run(TO_THE_MENU);
    driver.run(R"(
      tap 50
      expect visible AboutUI == true
      tap 1210,650
      tap 51
      until GameScene
      wait 3
      tap pause
      tap resume
      wait 1
      tap pause
      tap restart
      expect visible Pause == false
    )");
    driver.press("finger", {640, 300});
    // Sliding a quarter of the distance each step lets the catcher close in on the piece instead
    // of jumping to it.
    score = playOut(driver, [&](float offset) { driver.slide("finger", {offset / 4, 0}); });
    driver.lift("finger");
    EXPECT_GT(score, 100);
    EXPECT_EQ(driver.query("text 68"), std::to_string(score));
    driver.run("tap menu \n until MenuScene");
  }
  // After a first round the last and the best score are equal, so the score appears twice. The
  // match stops before the eighth field, which holds the day of the month and changes from run to
  // run.
  EXPECT_THAT(askSqlite(save, "SELECT value FROM data WHERE key='GameData'"),
              testing::StartsWith(fmt::format("{0}|{0}|0|100|0|0|0|", score)));

  drive::Driver driver(options);
  driver.run(TO_THE_MENU);
  // This round is played without steering until its time is up, and the best score shown must
  // still be the one from the first run.
  driver.run("tap 51 \n until GameScene \n wait 102");
  EXPECT_EQ(driver.query("text 67"), std::to_string(score));
}

TEST(LegacyJourney, ByKeysAlone) {
  drive::Driver driver({.application = host::GoldCatcher::start});
  driver.run(TO_THE_MENU);
  driver.run(R"(
    key left
    key enter
    expect visible AboutUI == true
    key enter
    expect visible AboutUI == false
    key right
    key enter
    until GameScene
    wait 3
    key enter
    expect visible Pause == true
    key enter
    expect visible Pause == false
    background
    foreground
    key back
    key left
    key enter
    expect visible Pause == false
  )");
  EXPECT_EQ(GameUI::getGameUI()->timeLeft(), 99);

  engine::Input& input = engine::Director::get().input();
  const int score = playOut(driver, [&](float offset) {
    // Both keys come up before one goes down, so a change of direction never holds the two
    // together. Within 20 units neither is held, which keeps the catcher from trembling around its
    // target.
    input.keyUp(engine::keys::LEFT);
    input.keyUp(engine::keys::RIGHT);
    if (std::abs(offset) > 20) input.keyDown(offset < 0 ? engine::keys::LEFT : engine::keys::RIGHT);
  });
  EXPECT_GT(score, 50);
  driver.run("expect visible EndUI == true \n key enter \n expect visible EndUI == false");
}

// Without their layouts the pause and the result were dim layers with no button on them.
TEST(LegacyJourney, UnreadableOverlayLayoutsStillLeaveAWayOn) {
  // Must exist before the driver launches the game, so that the game finds the garbled layouts
  // from the start.
  const GarbledOverlayLayouts assets;
  const LogCapture log;
  drive::Driver driver({.keepsGoing = true, .application = host::GoldCatcher::start});
  driver.run(TO_THE_MENU);
  driver.run("tap 51 \n until GameScene \n wait 3 \n key enter \n expect visible Pause == true");
  // The tags come from the Pause and EndUI classes, because the layouts that would name the
  // buttons cannot be read.
  driver.run(fmt::format("tap {} \n expect visible Pause == false",
                         static_cast<int>(Pause::RESUME_BUTTON)));
  driver.run("wait 100 \n expect visible EndUI == true");
  driver.run(fmt::format("tap {} \n until MenuScene", static_cast<int>(EndUI::CLOSE_BUTTON)));
  EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("Pause/Pause.csb")));
  EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("Pause/Result.csb")));
}

}  // namespace
}  // namespace legacy
