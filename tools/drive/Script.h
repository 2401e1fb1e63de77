#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

// A script that is malformed, or a command that could not be carried out.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using Words = std::span<const std::string>;

// One command.
struct Line {
  std::string place;  // "file:number"
  std::vector<std::string> words;
};

// Commands in the order in which they run: comments are gone, includes and repeats spelled out.
using Script = std::vector<Line>;

// `file` names the text in failures, and includes are found beside it.
Script parseScript(std::string_view text, const std::string& file);
Script readScript(const std::string& file);

// These fail unless the whole word is a number.
double numberOf(std::string_view word);
int integerOf(std::string_view word);
bool isNumber(std::string_view word);

std::string joined(Words words);

}  // namespace drive
