#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

// Where log lines go: standard error, unless a test listens. A sink may be called on any thread.
using LogSink = std::function<void(LogLevel level, std::string_view tag, std::string_view text)>;

// Installs a sink (empty for standard error) and returns the one before it.
LogSink setLogSink(LogSink sink);

// Whether debug lines reach standard error. A sink gets them either way.
void setVerboseLog(bool verbose);

// Writes log lines under one tag. Safe on any thread, also while the process exits.
//
// An error means that the program or its assets are at fault, such as a widget, frame or file that
// must exist and does not: play goes on, but a test or a driven run fails.
struct Logger {
  std::string_view tag;

  template <class... Args>
  void debug(fmt::format_string<Args...> format, Args&&... args) const {
    write(LogLevel::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void warning(fmt::format_string<Args...> format, Args&&... args) const {
    write(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void error(fmt::format_string<Args...> format, Args&&... args) const {
    write(LogLevel::Error, format, fmt::make_format_args(args...));
  }

  void write(LogLevel level, fmt::string_view format, fmt::format_args args) const;
};

inline constexpr Logger engineLog{"engine"};

// Writes one line to standard error, as the log does without a sink.
void printLogLine(LogLevel level, std::string_view tag, std::string_view text);

}  // namespace engine
