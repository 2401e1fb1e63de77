// kill -9 at random moments, again and again on one save.

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/base/Store.h"
#include "tools/stress/Ordeals.h"
#include "tools/stress/Session.h"

namespace stress {
namespace {

namespace store = engine::store;

constexpr int KILLS_PER_SAVE = 50;
constexpr int LONGEST_DELAY_MICROSECONDS = 2000;

// The number of the last step that the victim finished, in memory that outlives it.
using Progress = std::atomic<int>;
using Victim = std::function<void(Progress&)>;

Progress& sharedProgress() {
  void* memory =
      mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  require(memory != MAP_FAILED, "cannot share memory");
  return *std::construct_at(static_cast<Progress*>(memory), 0);
}

// Lets the victim come as far as `goal`, and kills it a moment later.
void kill(const Victim& victim, Progress& progress, int goal, std::mt19937& random) {
  const pid_t child = fork();
  require(child >= 0, "cannot start a process");
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    victim(progress);
  }
  int status = 0;
  while (progress < goal) {
    require(waitpid(child, &status, WNOHANG) == 0, "the victim died by itself");
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  std::this_thread::sleep_for(std::chrono::microseconds(random() % LONGEST_DELAY_MICROSECONDS));
  ::kill(child, SIGKILL);
  waitpid(child, &status, 0);
  require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the victim died by itself");
}

void openSave(const Site& site) {
  const store::Opening opening = store::open(site.saveFolder());
  require(opening.outcome == store::Opening::Opened, opening.message);
}

// --- The store alone: every write is known, so the whole save can be foretold ---

constexpr const char* STEP_KEY = "step";
constexpr int STEPS_PER_CHECKPOINT = 40;
constexpr int MOST_STEPS_PER_LIFE = 100;
constexpr int MOST_KEYS_PER_STEP = 30;
constexpr int LONGEST_VALUE = 1500;  // more than a page

// Half of the steps are a single write.
Snapshot writesOf(int step) {
  std::minstd_rand random(step);
  Snapshot writes{{STEP_KEY, std::to_string(step)}};
  for (int left = step % 2 * (random() % MOST_KEYS_PER_STEP); left > 0; --left) {
    const std::string& key = saveKeys()[random() % saveKeys().size()];
    writes[key] = std::to_string(step) + std::string(random() % LONGEST_VALUE, '.');
  }
  return writes;
}

[[noreturn]] void writeForEver(const Site& site, Progress& progress) {
  openSave(site);
  for (int step = store::getInt(STEP_KEY) + 1;; ++step) {
    install(writesOf(step));
    progress = step;
    if (step % STEPS_PER_CHECKPOINT == 0) store::checkpoint();
  }
}

void killWriter(Site& site) {
  std::mt19937 random(site.seed);
  Progress& progress = sharedProgress();
  Snapshot expected;
  for (int life = 0, foretold = 0; life < KILLS_PER_SAVE; ++life) {
    // One life in four is cut short while it opens the save.
    const int goal = progress + (random() % 4 == 0 ? 0 : random() % MOST_STEPS_PER_LIFE);
    kill(std::bind_front(writeForEver, site), progress, goal, random);
    ++site.figures["kills of a writer"];
    // Looking mends the file, so half of the victims are left to find it as the last one left it.
    if (life % 2 == 0) continue;

    openSave(site);
    const int stored = store::getInt(STEP_KEY);
    require(stored >= progress, fmt::format("step {} returned, but is lost", progress.load()));
    while (foretold < stored) {
      for (const auto& [key, value] : writesOf(++foretold)) expected[key] = value;
    }
    requireStored(expected);
    store::close();
  }
  site.figures["writes that had returned"] += progress;
}

// --- The real game, which must also carry on from wherever it was cut off ---

constexpr double STEP_SECONDS = 0.25;
constexpr int MOST_GAME_STEPS_PER_LIFE = 160;

// Writes reach the file in order, so a step's mark vouches for all that the game wrote before it.
[[noreturn]] void playForEver(Site site, Progress& progress) {
  site.seed += progress;
  Session session(site);
  session.startUp();
  for (int step = progress + 1;; ++step) {
    session.monkey(STEP_SECONDS);
    store::setInt(STEP_KEY, step);
    progress = step;
  }
}

void killGame(Site& site, const Snapshot& save, int lives) {
  std::mt19937 random(site.seed);
  Progress& progress = sharedProgress();
  openSave(site);
  install(save);
  for (int life = 0; life < lives; ++life) {
    store::close();
    const int goal = progress + 1 + random() % MOST_GAME_STEPS_PER_LIFE;
    kill(std::bind_front(playForEver, site), progress, goal, random);
    ++site.figures["kills of the game"];
    openSave(site);
    require(store::getInt(STEP_KEY) >= progress, "a write that had returned is lost");
  }
  Session session(site);
  session.startUp();
  session.findWayOut();
}

}  // namespace

Cases killCases(Form form) {
  const bool isLong = form == Form::Long;
  Cases cases;
  for (int round = 0; round < (isLong ? 20 : 1); ++round) {
    cases.push_back({fmt::format("writer-{}", round), killWriter});
  }
  // Where the game is cut off depends on the machine, and so does all that it plays afterwards. A
  // fault found in that way could not be repeated, so the short form does without.
  for (int round = 0; round < (isLong ? 10 : 0); ++round) {
    cases.push_back({fmt::format("game-{}", round), [round](Site& site) {
                       killGame(site, round % 2 == 0 ? Snapshot() : richSave(site.seed), 10);
                     }});
  }
  return cases;
}

}  // namespace stress
