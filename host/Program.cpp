/*
 * Starts the game as a desktop program and turns the result into an exit code. run() parses the
 * options, then play() finds the assets, opens the save, launches the application and opens its
 * window, in that order. A std::runtime_error on the way is logged and ends in failure. Audio and
 * the store are closed last, after play() has destroyed the window and the game, whose destructor
 * still uses both.
 */
#include "host/Program.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Store.h"
#include "host/AssetPlaces.h"
#include "host/Dialogs.h"
#include "host/GameHost.h"
#include "host/Window.h"

namespace host {
namespace {

namespace fs = std::filesystem;
namespace store = engine::store;

// The XDG rules ignore a variable that is not an absolute path.
fs::path folderNamedBy(const char* variable) {
  const char* value = std::getenv(variable);
  return value && fs::path(value).is_absolute() ? value : "";
}

// The program's folder among the user's files of one kind: the variable's, or one in the home
// folder.
struct UserFolder {
  const char* variable;
  const char* inHome;
  const char* option;  // that names another folder
  const char* purpose;
};

constexpr UserFolder SAVE_FOLDER{"XDG_DATA_HOME", ".local/share", "--save", "to save in"};
constexpr UserFolder CONFIG_FOLDER{"XDG_CONFIG_HOME", ".config", "--config",
                                   "to keep the window's settings in"};
constexpr const char* WINDOW_SETTINGS = "window.conf";

// A chosen folder is taken as it stands, without the program's name. Otherwise, for a program
// called x, XDG_DATA_HOME=/data gives /data/x, and HOME=/home/u alone gives
// /home/u/.local/share/x.
fs::path folderFor(const UserFolder& kind, const std::string& chosen, const std::string& name) {
  if (!chosen.empty()) return chosen;
  if (const fs::path root = folderNamedBy(kind.variable); !root.empty()) return root / name;
  const fs::path home = folderNamedBy("HOME");
  if (home.empty()) {
    throw std::runtime_error(
        fmt::format("there is no home folder {}: use {}", kind.purpose, kind.option));
  }
  return home / kind.inHome / name;
}

// So that a desktop groups the window under the launcher's icon, whatever the file is called.
void nameWindowClass(const std::string& name) {
  for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
    // A value that the user has already set wins.
    setenv(variable, name.c_str(), /*overwrite=*/0);
  }
}

// The first of the places that holds them.
void findAssets(std::string_view startedAs) {
  std::error_code ignored;
  // A link that cannot be read leaves an empty path, and the search goes on with it.
  const fs::path resolved = fs::read_symlink("/proc/self/exe", ignored);
  const std::vector<fs::path> places = assetPlaces(startedAs, resolved);
  for (const fs::path& place : places) {
    // The check is not told the place, so the root must be set first.
    engine::setAssetRoot(place);
    if (hasDialogAssets()) return;
  }
  std::vector<std::string> names;
  for (const fs::path& place : places) names.push_back(place.string());
  throw std::runtime_error(fmt::format("the assets are missing from each of {}: ./play builds them",
                                       fmt::join(names, ", ")));
}

store::Opening openSave(const fs::path& folder, const engine::Logger& hostLog) {
  store::Opening opening = store::open(folder);
  // A replaced save can be played and is only warned of; any other outcome but Opened stops the
  // start.
  if (opening.outcome == store::Opening::Replaced) {
    hostLog.warning("{}", opening.message);
  } else if (opening.outcome != store::Opening::Opened) {
    throw std::runtime_error(opening.message);
  }
  return opening;
}

struct Options {
  std::string saveFolder;
  std::string configFolder;
  bool isVerbose = false;
};

// The app writes through these references as it parses, so the options must outlive the parse.
void describeOptions(CLI::App& app, const Program& program, Options& options) {
  app.set_version_flag("--version", fmt::format("{} {}", program.name, GAME_VERSION));
  app.add_option("--save", options.saveFolder,
                 "Keep the save here, not in $XDG_DATA_HOME/" + program.name)
      ->type_name("DIR");
  app.add_option("--config", options.configFolder,
                 "Keep the window's settings here, not in $XDG_CONFIG_HOME/" + program.name)
      ->type_name("DIR");
  app.add_flag("--verbose", options.isVerbose, "Print debug log lines");
  app.footer(
      "Backspace closes a panel. Escape goes back, and on the main menu asks to exit.\n"
      "F11 or Alt+Enter switches full screen on and off.");
}

void play(const Program& program, const Options& options, std::string_view startedAs) {
  findAssets(startedAs);
  const fs::path configFolder = folderFor(CONFIG_FOLDER, options.configFolder, program.name);
  // Kept, as a save that was moved is told of in a dialog only once the window exists.
  const store::Opening save =
      openSave(folderFor(SAVE_FOLDER, options.saveFolder, program.name), {program.name});
  engine::seedRandom(std::random_device()());

  engine::audio::open();
  // Declared before the window, so destroyed after it: the window writes down its placement first,
  // then the game goes through the background and saves.
  GameHost game(program.start());
  // SDL takes the class from the environment as it starts its video, so this must come before the
  // window.
  nameWindowClass(program.windowClass);
  Window window(game, program.title, configFolder / WINDOW_SETTINGS);
  if (!save.movedTo.empty()) showSaveMovedDialog(save.movedTo.string());
  window.run();
}

}  // namespace

int run(const Program& program, int argc, char** argv) {
  CLI::App app(program.description, program.name);
  Options options;
  describeOptions(app, program, options);
  // Returns from run() at once for --help, --version or a bad option, while nothing is open yet.
  CLI11_PARSE(app, argc, argv);
  engine::setVerboseLog(options.isVerbose);

  int status = EXIT_SUCCESS;
  try {
    play(program, options, argc > 0 ? argv[0] : "");
  } catch (const std::runtime_error& error) {
    engine::Logger{program.name}.error("{}", error.what());
    status = EXIT_FAILURE;
  }
  engine::audio::close();
  store::close();
  return status;
}

}  // namespace host
