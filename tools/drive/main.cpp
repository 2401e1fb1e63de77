/*
 * Reads a script, cuts it at its `restart` lines and plays the pieces, each on a Driver of its
 * own. A single piece runs in this process; several run one after another in forked children,
 * which share the save folder and hand the clock on. A failure becomes a line on stderr and a
 * failing exit status, and the pieces after it are not run.
 */
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "engine/base/Clock.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScratchFolder.h"

namespace {

using drive::Failure;
using drive::Script;

constexpr int SIGNAL_STATUS = 128;

Script load(const std::string& file) {
  if (file != "-") return drive::readScript(file);
  return drive::parseScript(std::string(std::istreambuf_iterator<char>(std::cin), {}), "stdin");
}

// The stretches between the `restart` lines.
std::vector<Script> splitIntoLives(const Script& script) {
  // There is one life to begin with, so two `restart` lines make three, and some may be empty.
  std::vector<Script> lives(1);
  for (const drive::Line& line : script) {
    if (drive::joined(line.words) == "restart") {
      lives.emplace_back();
    } else {
      lives.back().push_back(line);
    }
  }
  return lives;
}

int report(const std::runtime_error& failure) {
  fmt::print(stderr, "{}\n", failure.what());
  return EXIT_FAILURE;
}

int live(const Script& script, const drive::Options& options) {
  try {
    drive::Driver driver(options);
    for (const drive::Line& line : script) driver.run(line);
    return EXIT_SUCCESS;
  } catch (const Failure& failure) {
    return report(failure);
  }
}

// Runs one life in a process of its own, and moves `options.time` on to where that ended.
int liveApart(const Script& script, drive::Options& options) {
  // fork copies ordinary memory, so the child's clock comes back through a shared mapping. It
  // starts at zero and stays so if a signal kills the child first, but then no further life reads
  // it.
  auto* time = static_cast<int64_t*>(
      mmap(nullptr, sizeof(int64_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  const pid_t child = time == MAP_FAILED ? -1 : fork();
  if (child < 0) throw Failure("cannot start a process");
  if (child == 0) {
    // The child must not play on if its parent dies.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int status = live(script, options);
    *time = engine::wallClockSeconds();
    // Ends the child without unwinding: returning would carry on the parent's loop in the child
    // and then destroy its copy of the ScratchFolder.
    std::exit(status);
  }
  int status = 0;
  waitpid(child, &status, 0);
  options.time = *time;
  munmap(time, sizeof(int64_t));
  // Follows the shell's convention: a child killed by signal 11 yields 128 + 11 = 139.
  return WIFEXITED(status) ? WEXITSTATUS(status) : SIGNAL_STATUS + WTERMSIG(status);
}

// The game's state is process-wide, so only a new process restarts it truly.
int liveInTurn(const std::vector<Script>& lives, drive::Options options) {
  const drive::ScratchFolder scratch;
  if (options.save.empty()) options.save = scratch.path();
  int status = EXIT_SUCCESS;
  for (const Script& life : lives) {
    if (status == EXIT_SUCCESS) status = liveApart(life, options);
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  drive::Options options;
  std::string file;
  bool isVerbose = false;

  CLI::App app("Plays the game without a display. docs/testing.md lists the commands.", "drive");
  app.add_option("SCRIPT", file, "A file of commands, or - for standard input")->required();
  app.add_option("--save", options.save, "Keep the save in this folder");
  app.add_option("--seed", options.seed, "Of the random numbers")->capture_default_str();
  app.add_option("--time", options.time, "Unix seconds at the start")->capture_default_str();
  app.add_flag("--keep-going", options.keepsGoing, "Do not fail when an error is logged");
  app.add_flag("--verbose", isVerbose, "Print debug log lines");
  CLI11_PARSE(app, argc, argv);
  engine::setVerboseLog(isVerbose);

  try {
    const std::vector<Script> lives = splitIntoLives(load(file));
    return lives.size() == 1 ? live(lives.front(), options) : liveInTurn(lives, options);
  } catch (const std::runtime_error& failure) {
    return report(failure);
  }
}
