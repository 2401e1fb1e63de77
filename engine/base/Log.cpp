/*
 * Formats each line on the calling thread, then hands it to the sink or to standard error under
 * one lock.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace engine {
namespace {

struct Output {
  // Held while the sink runs, so lines do not interleave. It is recursive so that a sink can
  // itself log without a deadlock.
  std::recursive_mutex mutex;
  LogSink sink;
};

Output& output() {
  // Never destroyed: detached threads may log while the process exits.
  static auto& instance = *new Output;
  return instance;
}

// Atomic because printLogLine reads it on whichever thread logs, without needing the lock.
std::atomic<bool> isVerbose = false;

std::string_view nameOf(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: break;
  }
  return "error";
}

}  // namespace

// Waits for a line that another thread is writing, so the old sink is not running there once this
// returns.
LogSink setLogSink(LogSink sink) {
  const std::lock_guard lock(output().mutex);
  return std::exchange(output().sink, std::move(sink));
}

void setVerboseLog(bool verbose) {
  isVerbose = verbose;
}

void printLogLine(LogLevel level, std::string_view tag, std::string_view text) {
  if (level == LogLevel::Debug && !isVerbose) return;
  std::fputs(fmt::format("{}: {}: {}\n", tag, nameOf(level), text).c_str(), stderr);
}

void Logger::write(LogLevel level, fmt::string_view format, fmt::format_args args) const {
  const std::string text = fmt::vformat(format, args);
  const std::lock_guard lock(output().mutex);
  if (output().sink) {
    output().sink(level, tag, text);
  } else {
    printLogLine(level, tag, text);
  }
}

}  // namespace engine
