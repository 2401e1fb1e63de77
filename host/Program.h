#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Application.h"

namespace host {

// An application as a desktop program.
struct Program {
  std::string name;   // of the executable, and of its folders among the user's files
  std::string title;  // of its window
  std::string description;
  std::function<std::unique_ptr<engine::Application>()> start;
  // Its window class. A desktop groups the window under the entry of that name, on Wayland by that
  // name alone: a program with a desktop entry takes the entry's.
  std::string windowClass = name;
};

// Reads the command line, opens the save and the window, and plays. Answers the exit code.
int run(const Program& program, int argc, char** argv);

}  // namespace host
