#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

// The file names under which a program finds its input and leaves its product.
inline constexpr const char* INPUT_FILE = "/dev/fd/0";
inline constexpr const char* PRODUCT_FILE = "/dev/fd/3";

struct Outcome {
  bool hasSucceeded = false;
  std::string product;
  std::string messages;  // its standard output and error

  std::string firstMessage() const;

  // Throws a `std::runtime_error` that quotes the first message, unless it has succeeded.
  const std::string& requireProduct() const;
};

// Runs a program and waits for it; one that runs or writes without end is stopped. No shell reads
// the words. Safe on any thread.
Outcome runProgram(std::vector<std::string> words, std::string_view input = {});

}  // namespace bake
