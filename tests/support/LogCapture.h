/*
 * Swaps in a log sink that sorts each text into one of three lists by its level, and puts the
 * previous sink back at the end.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

// Collects the log while it lives. Outside of one, a logged error fails the test.
class LogCapture {
 public:
  LogCapture()
      : _before(engine::setLogSink([this](engine::LogLevel level, auto, std::string_view text) {
          linesOf(level).emplace_back(text);
        })) {}
  ~LogCapture() { engine::setLogSink(std::move(_before)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::vector<std::string> debugLines;

 private:
  std::vector<std::string>& linesOf(engine::LogLevel level) {
    if (level == engine::LogLevel::Error) return errors;
    return level == engine::LogLevel::Warning ? warnings : debugLines;
  }

  // Declared last, so the three lists already exist when its initializer installs the sink that
  // fills them.
  engine::LogSink _before;
};
