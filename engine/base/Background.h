#pragma once

#include <functional>

// Work on other threads whose results are taken up on the main thread.
namespace engine::background {

// Runs `work` on a thread of its own, then `done` on the main thread at the start of a later frame.
// `work` must touch nothing that is reference counted.
void run(std::function<void()> work, std::function<void()> done);

// Calls `done` for the work that has finished. The director does so in each step.
void collect();

// Waits for all work and forgets it.
void abandon();

}  // namespace engine::background
