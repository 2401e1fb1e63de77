/*
 * Runs the real game as a child process and judges it by its exit code and by what it prints. A
 * process gets a scratch folder for its data and settings, so that no run touches a person's own.
 * Tests that need a playing game wait for its window, send a signal, and then ask for the exit
 * code. That call reads the rest of the output, so the lines are complete only after it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include "engine/base/Files.h"
#include "engine/base/Store.h"
#include "host/WindowPlacement.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
namespace store = engine::store;
using testing::ElementsAre;
using testing::HasSubstr;

// The game is looked for beside this test's own binary, whatever the working folder is.
const fs::path GAME = fs::read_symlink("/proc/self/exe").replace_filename("ninja-runner");
constexpr const char* OFFSCREEN = "SDL_VIDEODRIVER=offscreen";
constexpr const char* CONFIG = "config";  // the folder that XDG_CONFIG_HOME names
constexpr const char* SETTINGS = "ninja-runner/window.conf";

// The real program, without a display or a sound card.
class Process {
 public:
  Process(const TempFolder& data, const char* environment, const fs::path& program = GAME,
          const char* options = "") {
    // The shell prints its id and then becomes env, which becomes the game, so the id stays right
    // and a signal reaches the game itself. The environment comes after the -u options, so a video
    // driver named there holds. Options stay unquoted, so that the shell splits them into words.
    const std::string command = fmt::format(
        "cd /; echo $$; exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u XDG_DATA_DIRS "
        "-u SDL_VIDEODRIVER SDL_AUDIODRIVER=none-such XDG_DATA_HOME='{0}' "
        "XDG_CONFIG_HOME='{0}/{1}' {2} '{3}' {4} 2>&1",
        data.path().string(), CONFIG, environment, program.string(), options);
    _output = popen(command.c_str(), "r");
    // The id is the first line of the output, and must be read before anything else is.
    _id = std::stoi(readLine());
  }

  // Needs --verbose.
  void waitUntilItPlays() {
    // The end of the output also ends the wait, or a game that fails to start would hang the test.
    while (!feof(_output) && readLine().find("the window is open") == std::string::npos) {
    }
  }

  // Only before exitCode(), which reaps the process: after that the id may belong to another.
  void send(int signal) const { kill(_id, signal); }

  // To be called once, as it closes the pipe. Reading to the end first keeps the last lines, and
  // spares the game a write to a closed pipe. A game that a signal kills gives -1, so it cannot
  // pass for a clean exit.
  int exitCode() {
    while (!feof(_output)) readLine();
    const int status = pclose(_output);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Leaves out the first line, the process id.
  std::vector<std::string> lines() const { return {_lines.begin() + 1, _lines.end()}; }

 private:
  // Keeps the line break. At the end of the output it gives an empty string and records nothing.
  std::string readLine() {
    std::array<char, 1000> line{};
    if (fgets(line.data(), line.size(), _output)) _lines.emplace_back(line.data());
    return line.data();
  }

  FILE* _output;
  pid_t _id;
  std::vector<std::string> _lines;
};

void expectRefusal(Process process, const testing::Matcher<const std::string&>& line) {
  EXPECT_EQ(process.exitCode(), 1);
  EXPECT_THAT(process.lines(), ElementsAre(line));
}

TEST(ProgramTest, SaysInOneLineWhyItCannotStart) {
  const TempFolder data;
  expectRefusal(Process(data, ""), HasSubstr("cannot open a display"));

  // It names every place that it looked in, first beside itself.
  fs::copy(GAME, data.path() / "alone");
  const std::string besideIt = (data.path() / "assets").string();
  const std::string inTheData = (data.path() / "ninja-runner/assets").string();
  expectRefusal(Process(data, OFFSCREEN, data.path() / "alone"),
                testing::AllOf(HasSubstr("assets are missing from each of " + besideIt),
                               HasSubstr(inTheData + ", /usr/local/share/ninja-runner/assets, "
                                                     "/usr/share/ninja-runner/assets")));

  // The test holds the store of the very folder that the game is about to open.
  store::open(data.path() / "ninja-runner");
  expectRefusal(Process(data, OFFSCREEN), HasSubstr("already running"));
  store::close();
}

TEST(ProgramTest, ASignalEndsItCleanlyAndAnUnreadableSaveIsReported) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const TempFolder data;
    data.write("ninja-runner/progress.db", "not a database, but a letter to a friend");
    Process process(data, OFFSCREEN, GAME, "--verbose");
    process.waitUntilItPlays();
    process.send(signal);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_THAT(process.lines(), testing::Contains(HasSubstr("progress.db.unreadable-1")));
    EXPECT_THAT(process.lines(), testing::Each(testing::Not(HasSubstr(": error: "))));
    // SQLite removes its write-ahead log when the last connection closes, so a file left here
    // would mean that the database was not closed.
    EXPECT_FALSE(fs::exists(data.path() / "ninja-runner/progress.db-wal"));
  }
}

// Plays until it is told to stop, and answers what it logged.
std::vector<std::string> playBriefly(const TempFolder& data, const std::string& options) {
  Process process(data, OFFSCREEN, GAME, ("--verbose " + options).c_str());
  process.waitUntilItPlays();
  process.send(SIGINT);
  EXPECT_EQ(process.exitCode(), 0) << options;
  return process.lines();
}

int countSettingsFiles(const fs::path& folder) {
  return static_cast<int>(
      std::ranges::count_if(fs::recursive_directory_iterator(folder),
                            [](auto& file) { return file.path().filename() == "window.conf"; }));
}

TEST(ProgramTest, KeepsTheWindowInTheConfigFolderThatItIsGiven) {
  const TempFolder data;
  const std::string elsewhere = (data.path() / "elsewhere").string();
  // The program reads the size and writes the file again, in its own words.
  const std::string byHand = "size 800 450\ndisplay 0\nfullscreen no\n";
  const std::string kept = host::writePlacement({{800, 450}, 0, false});
  const struct {
    std::string options;
    fs::path settings;  // below the data folder
  } cases[] = {
      {"", fs::path(CONFIG) / SETTINGS},
      {"--save '" + (data.path() / "saves").string() + "'", fs::path(CONFIG) / SETTINGS},
      {"--config '" + elsewhere + "'", "elsewhere/window.conf"},
  };
  for (const auto& [options, settings] : cases) {
    data.write(settings.string(), byHand);
    playBriefly(data, options);
    EXPECT_EQ(engine::readAsset((data.path() / settings).string()), kept) << options;
    EXPECT_EQ(countSettingsFiles(data.path()), 1) << options;
    // Otherwise the last case would count two files, its own and the one from the case before.
    fs::remove(data.path() / settings);
  }

  data.write("elsewhere/window.conf", "fullscreen perhaps");
  EXPECT_THAT(playBriefly(data, "--config '" + elsewhere + "'"),
              testing::Contains(HasSubstr("is ignored, as it is not a window's settings")));
  // 16384 pixels each way, so that whatever size the game chose for its window fits, and only the
  // form of the text is tested.
  const host::Display anyDisplay{{1 << 14, 1 << 14}, {1 << 14, 1 << 14}};
  const std::string rewritten = engine::readAsset(elsewhere + "/window.conf");
  EXPECT_TRUE(host::readPlacement(rewritten, {&anyDisplay, 1}).placement) << rewritten;
}

}  // namespace
