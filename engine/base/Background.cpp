#include "engine/base/Background.h"

#include <future>
#include <list>
#include <utility>

namespace engine::background {
namespace {

// Unthrottled frames would otherwise race far ahead of the work.
constexpr std::chrono::milliseconds PATIENCE{2};

struct Job {
  std::future<void> work;
  std::function<void()> done;
};

std::list<Job> jobs;

}  // namespace

void run(std::function<void()> work, std::function<void()> done) {
  jobs.push_back({std::async(std::launch::async, std::move(work)), std::move(done)});
}

void collect() {
  // Work that a `done` starts waits for the next frame.
  for (size_t left = jobs.size(); left > 0 && !jobs.empty(); --left) {
    if (jobs.front().work.wait_for(PATIENCE) != std::future_status::ready) return;
    const std::function<void()> done = std::move(jobs.front().done);
    jobs.pop_front();
    done();
  }
}

void abandon() {
  jobs.clear();
}

}  // namespace engine::background
