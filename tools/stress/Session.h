#pragma once

#include <mutex>
#include <set>

#include "tools/drive/Driver.h"
#include "tools/stress/Case.h"
#include "tools/stress/Saves.h"

namespace stress {

// Hears the warnings and errors of all threads while it lives, and prints each once.
class Complaints {
 public:
  Complaints();
  ~Complaints();

  bool mention(std::string_view text) const;

 private:
  mutable std::mutex _mutex;
  std::set<std::string, std::less<>> _heard;
  engine::LogSink _outerSink;
};

// The real game under watch: after each frame no balance may be negative, and the screens on stage
// are counted among the figures.
class Session {
 public:
  struct Options {
    int framesPerPicture = 0;  // none is drawn if 0
    bool allowsErrors = false;
    decltype(drive::Options::application) application = {};  // the game if empty
  };

  // Opens the site's save and adds these keys to it. The game is not launched yet.
  Session(Site& site, const Snapshot& save, Options options);
  Session(Site& site, const Snapshot& save = {}) : Session(site, save, Options{}) {}

  drive::Driver& driver() { return _driver; }
  const Complaints& complaints() const { return _complaints; }

  // From the launch to the main menu, without touching a widget.
  void startUp();

  void monkey(double seconds);
  void findWayOut();

  // Opens each screen and plays each mode to its result, with that much of the monkey on each.
  void tour(double monkeySeconds);

  // Plays a mode with a result, any one, from the main menu until its result shows.
  void playAnyToResult();

 private:
  void watch();
  void countScreens();
  void open(int menuType);
  void playToResult(int menuType);

  Site& _site;
  Options _options;
  Complaints _complaints;
  drive::Driver _driver;
};

}  // namespace stress
