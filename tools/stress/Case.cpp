/*
 * Runs each case in a forked child, so that a crash or an endless loop ends that child alone. The
 * parent limits how many run at once and collects them as they end. A child answers through its
 * exit status and two files in its folder, the figures and the log. Figures are added up on
 * success, the end of the log is printed on failure, and the folder is removed either way.
 */
#include "tools/stress/Case.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/base/Files.h"
#include "tools/drive/Script.h"

namespace stress {
namespace {

namespace fs = std::filesystem;

constexpr const char* LOG_FILE = "/log";
constexpr const char* FIGURES_FILE = "/figures";
constexpr size_t SHOWN_LOG_BYTES = 12'000;
// This counts processor time, so a child that merely sleeps or waits does not use it up.
constexpr rlimit ENDLESS_LOOP_CPU_SECONDS{1800, 1800};

// Depends on the name and the given seed alone, not on the order of the cases, so a case can be
// repeated by itself. The remainder keeps it from 0 to INT32_MAX - 1.
int seedOf(const std::string& name, int seed) {
  std::seed_seq letters(name.begin(), name.end());
  return static_cast<int>((std::mt19937(letters)() + seed) % INT32_MAX);
}

std::string makeFolder() {
  std::string folder = fs::temp_directory_path() / "stress-XXXXXX";
  // mkdtemp replaces the X's in place, so the string then holds the real name.
  require(mkdtemp(folder.data()), "cannot make " + folder);
  return folder;
}

// The body of a case's process.
int play(const Case& attempt, Site site) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  setrlimit(RLIMIT_CPU, &ENDLESS_LOOP_CPU_SECONDS);
  require(std::freopen((site.folder + LOG_FILE).c_str(), "w", stderr), "cannot write a log");
  // Without a buffer, what is printed just before a crash still reaches the log.
  std::setbuf(stderr, nullptr);
  try {
    attempt.play(site);
  } catch (const drive::Failure& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
  std::ofstream file(site.folder + FIGURES_FILE);
  for (const auto& [name, count] : site.figures) file << count << ' ' << name << '\n';
  return EXIT_SUCCESS;
}

class Pool {
 public:
  void start(const Case& attempt, int seed) {
    const std::string folder = makeFolder();
    // Text still buffered at the fork would be copied into the child and printed again when it
    // exits.
    std::fflush(stdout);
    const pid_t child = fork();
    require(child >= 0, "cannot start a process");
    if (child == 0) std::exit(play(attempt, {folder, seedOf(attempt.name, seed)}));
    _running[child] = {attempt.name, folder};
  }

  void waitUntilAtMost(size_t count) {
    while (_running.size() > count) {
      int status = 0;
      const Job job = _running.extract(wait(&status)).mapped();
      status == 0 ? addFigures(job) : reportFailure(job, status);
      fs::remove_all(job.folder);
    }
  }

  Figures figures;
  int failures = 0;

 private:
  struct Job {
    std::string name;
    std::string folder;
  };

  void addFigures(const Job& job) {
    std::ifstream file(job.folder + FIGURES_FILE);
    int64_t count = 0;
    // The count comes first, so a name may contain spaces: "3 files damaged" gives 3 and "files
    // damaged".
    for (std::string name; std::getline(file >> count >> std::ws, name);) figures[name] += count;
  }

  void reportFailure(const Job& job, int status) {
    ++failures;
    const std::string log = engine::readAsset(job.folder + LOG_FILE);
    fmt::print("FAILED {} {}\n{}\n", job.name,
               WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "",
               log.substr(log.size() - std::min(log.size(), SHOWN_LOG_BYTES)));
  }

  std::map<pid_t, Job> _running;
};

}  // namespace

bool playApart(const Cases& cases, const Schedule& schedule) {
  Pool pool;
  for (const Case& attempt : cases) {
    // Leaves room for one more: with 4 jobs it waits until 3 are running, with 1 until none is.
    pool.waitUntilAtMost(schedule.jobs - 1);
    pool.start(attempt, schedule.seed);
  }
  pool.waitUntilAtMost(0);
  for (const auto& [name, count] : pool.figures) fmt::print("{:>10} {}\n", count, name);
  fmt::print("{} of {} cases failed\n", pool.failures, cases.size());
  return pool.failures == 0;
}

void require(bool holds, const std::string& otherwise) {
  if (!holds) throw drive::Failure(otherwise);
}

}  // namespace stress
