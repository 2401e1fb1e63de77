#pragma once

#include <optional>
#include <string>

#include "tools/drive/Script.h"

namespace drive {

class Driver;

// What a command prints, if anything.
using Answer = std::optional<std::string>;

// Carries out one command: its name, then its operands.
Answer execute(Driver& driver, Words words);

}  // namespace drive
