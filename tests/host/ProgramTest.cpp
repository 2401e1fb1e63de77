#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>

#include "engine/base/Store.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
namespace store = engine::store;
using testing::ElementsAre;
using testing::HasSubstr;

const fs::path GAME = fs::read_symlink("/proc/self/exe").replace_filename("ninja-runner");
constexpr const char* OFFSCREEN = "SDL_VIDEODRIVER=offscreen";

// The real program, without a display or a sound card.
class Process {
 public:
  Process(const TempFolder& data, const char* environment, const fs::path& program = GAME,
          const char* options = "") {
    const std::string command = fmt::format(
        "cd /; echo $$; exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "
        "-u SDL_VIDEODRIVER SDL_AUDIODRIVER=none-such XDG_DATA_HOME='{}' {} '{}' {} 2>&1",
        data.path().string(), environment, program.string(), options);
    _output = popen(command.c_str(), "r");
    _id = std::stoi(readLine());
  }

  // Needs --verbose.
  void waitUntilItPlays() {
    while (!feof(_output) && readLine().find("the window is open") == std::string::npos) {
    }
  }

  void send(int signal) const { kill(_id, signal); }

  int exitCode() {
    while (!feof(_output)) readLine();
    const int status = pclose(_output);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::vector<std::string> lines() const { return {_lines.begin() + 1, _lines.end()}; }

 private:
  std::string readLine() {
    std::array<char, 1000> line{};
    if (fgets(line.data(), line.size(), _output)) _lines.emplace_back(line.data());
    return line.data();
  }

  FILE* _output;
  pid_t _id;
  std::vector<std::string> _lines;
};

void expectRefusal(Process process, const std::string& reason) {
  EXPECT_EQ(process.exitCode(), 1);
  EXPECT_THAT(process.lines(), ElementsAre(HasSubstr(reason)));
}

TEST(ProgramTest, SaysInOneLineWhyItCannotStart) {
  const TempFolder data;
  expectRefusal(Process(data, ""), "cannot open a display");

  fs::copy(GAME, data.path() / "alone");
  expectRefusal(Process(data, OFFSCREEN, data.path() / "alone"), "assets are missing");

  store::open(data.path() / "ninja-runner");
  expectRefusal(Process(data, OFFSCREEN), "already running");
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
    EXPECT_FALSE(fs::exists(data.path() / "ninja-runner/progress.db-wal"));
  }
}

}  // namespace
