#include "host/KeptWindow.h"

#include <gmock/gmock.h>

#include <string_view>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

using host::Area;
using host::Extent;

constexpr Extent DESIGN{1280, 720};
constexpr Area WHOLE_DISPLAY{0, 0, {1920, 1080}};

// A display of 1920 x 1080, as SDL shows it with a window manager or without one. Without, SDL
// takes a full screen that nothing grants: it says that the window is full and of the display's
// size, and it stays as it was; once the full screen ends, it goes on telling the display's size.
class FakeDesktop : public host::WindowSystem {
 public:
  explicit FakeDesktop(bool hasWindowManager) : _hasWindowManager(hasWindowManager) {}

  void loseWindowManager() { _hasWindowManager = false; }

  struct Shown {
    Area area;
    bool isBordered = true;
    bool isShown = false;
  };
  Shown shown;

  // As a person who drags the window's corner, and then the window to the middle.
  void drag(Extent size) {
    resize(size);
    centreOn(0);
  }

  std::vector<host::Display> displays() const override {
    return {{WHOLE_DISPLAY.size, WHOLE_DISPLAY.size}};
  }
  Area areaOf(int /*display*/) const override { return WHOLE_DISPLAY; }
  int display() const override { return 0; }
  Extent size() const override { return _told; }

  bool grantsFullScreen() const override { return _hasWindowManager; }
  bool isFullScreen() const override { return _isFull; }
  void setFullScreen(bool isFull) override {
    if (isFull == _isFull) return;
    _isFull = isFull;
    if (isFull) {
      _beforeFull = shown.area;
      _told = WHOLE_DISPLAY.size;
      if (_hasWindowManager) shown.area = WHOLE_DISPLAY;
    } else if (_hasWindowManager) {
      shown.area = _beforeFull;
      _told = _beforeFull.size;
    }
  }

  void setBordered(bool isBordered) override { shown.isBordered = isBordered; }
  void resize(Extent size) override {
    if (_isFull) return;  // as SDL ignores it then
    shown.area.size = _told = size;
  }
  void moveTo(int x, int y) override {
    if (_isFull) return;
    shown.area.x = x;
    shown.area.y = y;
  }
  void centreOn(int /*display*/) override {
    moveTo((WHOLE_DISPLAY.size.width - shown.area.size.width) / 2,
           (WHOLE_DISPLAY.size.height - shown.area.size.height) / 2);
  }
  void show() override { shown.isShown = true; }

  bool looksFull() const {
    return shown.isShown && shown.area == WHOLE_DISPLAY && (!shown.isBordered || _isFull);
  }
  bool looksWindowed(Extent size) const {
    const Area centred{(WHOLE_DISPLAY.size.width - size.width) / 2,
                       (WHOLE_DISPLAY.size.height - size.height) / 2, size};
    return shown.isShown && shown.area == centred && shown.isBordered && !_isFull;
  }

 private:
  bool _hasWindowManager;
  bool _isFull = false;
  Extent _told;
  Area _beforeFull;
};

// A game that is started, told to toggle full screen, closed, and started again.
class Game {
 public:
  Game(const std::filesystem::path& file, bool hasWindowManager)
      : _file(file), _hasWindowManager(hasWindowManager) {
    start();
  }

  void start() {
    _desktop = std::make_unique<FakeDesktop>(_hasWindowManager);
    _kept = std::make_unique<host::KeptWindow>(_file, DESIGN, *_desktop);
    _kept->place();
  }
  void restart() {
    _kept->keep();
    start();
  }
  void toggleFullScreen() { _kept->toggleFullScreen(); }
  FakeDesktop& desktop() { return *_desktop; }

 private:
  std::filesystem::path _file;
  bool _hasWindowManager;
  std::unique_ptr<FakeDesktop> _desktop;
  std::unique_ptr<host::KeptWindow> _kept;
};

// Whatever the order of F11 and restarts, the window shows either truly full or at its last
// windowed size, with or without a window manager.
TEST(KeptWindowTest, FullScreenAndTheWindowedSizeSurviveAnyOrderOfTogglesAndRestarts) {
  constexpr std::string_view steps[] = {"F11",     "restart", "F11",     "restart", "drag",
                                        "F11",     "restart", "restart", "F11",     "F11",
                                        "restart", "F11",     "F11",     "restart"};
  for (const bool hasWindowManager : {false, true}) {
    const TempFolder folder;
    Game game(folder.path() / "window.conf", hasWindowManager);
    bool isFull = false;
    Extent windowed = DESIGN;
    for (size_t step = 0; step < std::size(steps); ++step) {
      if (steps[step] == "F11") {
        game.toggleFullScreen();
        isFull = !isFull;
      } else if (steps[step] == "restart") {
        game.restart();
      } else {
        windowed = {1600, 900};
        game.desktop().drag(windowed);
      }
      const FakeDesktop& desktop = game.desktop();
      EXPECT_TRUE(isFull ? desktop.looksFull() : desktop.looksWindowed(windowed))
          << (hasWindowManager ? "with" : "without") << " a window manager, after step " << step + 1
          << ": " << desktop.shown.area.x << "," << desktop.shown.area.y << " "
          << desktop.shown.area.size.width << " x " << desktop.shown.area.size.height
          << (desktop.shown.isBordered ? " with borders" : " without borders");
    }
  }
}

// A full screen's size, kept as a window's by an earlier fault, opens as at first.
TEST(KeptWindowTest, AWindowKeptAsLargeAsItsDisplayOpensAsAtFirst) {
  const TempFolder folder;
  const std::string file = folder.write("window.conf", "size 1920 1080\ndisplay 0\nfullscreen no");
  Game game(file, false);
  EXPECT_TRUE(game.desktop().looksWindowed(DESIGN));
  game.toggleFullScreen();
  EXPECT_TRUE(game.desktop().looksFull());
  game.toggleFullScreen();
  EXPECT_TRUE(game.desktop().looksWindowed(DESIGN));
}

// A window manager that quits while it holds the window full leaves it so, though SDL then tells a
// window that is not full: the next F11 still brings back the windowed size.
TEST(KeptWindowTest, AFullScreenThatTheWindowManagerLeftBehindStillEnds) {
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / "window.conf";
  Game game(file, true);
  game.toggleFullScreen();
  game.desktop().loseWindowManager();
  game.toggleFullScreen();
  EXPECT_TRUE(game.desktop().looksWindowed(DESIGN));
  game.toggleFullScreen();
  EXPECT_TRUE(game.desktop().looksFull());
  game.toggleFullScreen();
  EXPECT_TRUE(game.desktop().looksWindowed(DESIGN));
}

}  // namespace
