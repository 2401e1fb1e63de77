#include "host/Program.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Store.h"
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

fs::path defaultSaveFolder(const std::string& name) {
  if (const fs::path data = folderNamedBy("XDG_DATA_HOME"); !data.empty()) return data / name;
  const fs::path home = folderNamedBy("HOME");
  if (home.empty()) throw std::runtime_error("there is no home folder to save in: use --save");
  return home / ".local/share" / name;
}

void requireAssets() {
  if (hasDialogAssets()) return;
  throw std::runtime_error(
      fmt::format("the assets are missing from {}: ./play builds them", engine::assetRoot()));
}

store::Opening openSave(const fs::path& folder, const engine::Logger& hostLog) {
  store::Opening opening = store::open(folder);
  if (opening.outcome == store::Opening::Replaced) {
    hostLog.warning("{}", opening.message);
  } else if (opening.outcome != store::Opening::Opened) {
    throw std::runtime_error(opening.message);
  }
  return opening;
}

struct Options {
  std::string saveFolder;
  bool isVerbose = false;
};

void describeOptions(CLI::App& app, const Program& program, Options& options) {
  app.set_version_flag("--version", fmt::format("{} {}", program.name, GAME_VERSION));
  app.add_option("--save", options.saveFolder,
                 "Keep the save here, not in $XDG_DATA_HOME/" + program.name)
      ->type_name("DIR");
  app.add_flag("--verbose", options.isVerbose, "Print debug log lines");
  app.footer(
      "Backspace closes a panel. Escape goes back, and on the main menu asks to exit.\n"
      "F11 or Alt+Enter switches full screen on and off.");
}

void play(const Program& program, const fs::path& saveFolder) {
  requireAssets();
  const store::Opening save = openSave(saveFolder, {program.name});
  engine::seedRandom(std::random_device()());

  engine::audio::open();
  GameHost game(program.start());
  Window window(game);
  if (!save.movedTo.empty()) showSaveMovedDialog(save.movedTo.string());
  window.run();
}

}  // namespace

int run(const Program& program, int argc, char** argv) {
  CLI::App app(program.description, program.name);
  Options options;
  describeOptions(app, program, options);
  CLI11_PARSE(app, argc, argv);
  engine::setVerboseLog(options.isVerbose);

  int status = EXIT_SUCCESS;
  try {
    const std::string& folder = options.saveFolder;
    play(program, folder.empty() ? defaultSaveFolder(program.name) : fs::path(folder));
  } catch (const std::runtime_error& error) {
    engine::Logger{program.name}.error("{}", error.what());
    status = EXIT_FAILURE;
  }
  engine::audio::close();
  store::close();
  return status;
}

}  // namespace host
