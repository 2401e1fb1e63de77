#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "host/GameHost.h"
#include "tools/drive/Script.h"

namespace engine {
class Canvas;
}

namespace drive {

inline constexpr engine::Logger driveLog{"drive"};

struct Options {
  std::string save = {};  // a folder; without one the store stays as it is, normally in memory
  int64_t seed = 1;
  int64_t time = 1'736'128'800;  // Monday 6 January 2025, 10:00 in the game's time zone
  bool keepsGoing = false;       // a logged error does not fail the command

  // What `launch` starts, if not the game.
  std::function<std::unique_ptr<engine::Application>()> application = {};

  // Called after each frame, to watch the game.
  std::function<void()> afterFrame = {};
};

// Plays the real game without a display, in frames of exactly 1/60 s, by the commands that
// docs/testing.md lists. Whatever goes wrong throws a `Failure`.
//
// The game's state is process-wide, so a process launches it once.
class Driver {
 public:
  static constexpr int FRAMES_PER_SECOND = 60;

  explicit Driver(Options options = {});
  ~Driver();

  // Runs one line or several. What they answer goes to standard output.
  void run(std::string_view lines);
  void run(const Line& line);

  // What one command answers.
  std::string query(std::string_view command);

  // --- What the commands are made of ---

  void launch();
  bool isLaunched() const { return _game.has_value(); }
  host::GameHost& game();

  void step(int frames = 1);
  int64_t frame() const { return _frame; }
  static int framesIn(double seconds);

  // Answers false if the time ran out first.
  bool stepUntil(const std::function<bool()>& isDone, double seconds);

  // A finger goes by any name, from when it goes down until it is lifted.
  void press(const std::string& finger, engine::Vec2 point);
  void slide(const std::string& finger, engine::Vec2 offset);
  void lift(const std::string& finger);
  void liftAll();
  bool isHeld(const std::string& finger) const { return _fingers.contains(finger); }

  // The picture at that fraction of the way from the step before the last to the last.
  void draw(float stepFraction = 1);
  void saveShot(const std::string& file, float stepFraction = 1);

  // For the driver's own choices, which must not use up the game's random numbers.
  std::mt19937& random() { return _random; }

 private:
  struct Finger {
    int id;
    engine::Vec2 point;
  };

  std::optional<std::string> answer(const Line& line);
  Finger& heldFinger(const std::string& name);
  void hear(engine::LogLevel level, std::string_view tag, std::string_view text);
  void failOnLoggedError();

  Options _options;
  std::mt19937 _random;
  engine::LogSink _outerSink;
  std::mutex _errorMutex;
  std::optional<std::string> _loggedError;
  std::unique_ptr<engine::Canvas> _canvas;
  std::optional<host::GameHost> _game;
  std::map<std::string, Finger> _fingers;
  int _nextFingerId = 0;
  int64_t _frame = 0;
};

}  // namespace drive
