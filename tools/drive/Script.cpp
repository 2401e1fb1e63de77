/*
 * Turns script text into a flat list of lines, each with its place and its words. `include` and
 * `repeat` are resolved while parsing: an included file's lines go in where it is named, and a
 * repeated body is copied out, so whoever runs the script meets neither. The number readers at the
 * end accept a word only as a whole.
 */
#include "tools/drive/Script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>

#include "engine/base/Files.h"

namespace drive {
namespace {

constexpr int DEEPEST_INCLUDE = 16;
constexpr size_t MOST_LINES = 1'000'000;

template <class Number>
std::optional<Number> parse(std::string_view word) {
  Number value{};
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // The whole word must be used up, so "3x" is refused. `from_chars` also reads "inf" and "nan",
  // which the last test turns away.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<std::string> splitWords(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  // A quoted word may hold spaces, and '#' starts a comment only where a word would begin: `type
  // "two words" # note` gives `type` and `two words`, while `a#b` stays one word.
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
    words.push_back(word);
  }
  return words;
}

std::string readText(const std::string& file) {
  std::ifstream stream(file);
  // On some platforms a folder opens like a file, so it is ruled out separately.
  if (!stream || std::filesystem::is_directory(file)) throw Failure("cannot read " + file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// Reads one file's lines.
class Parser {
 public:
  Parser(std::string file, int depth) : _file(std::move(file)), _depth(depth) {}

  Script parse(std::string_view text) {
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      const std::string place = fmt::format("{}:{}", _file, ++number);
      try {
        add({place, splitWords(line)});
      } catch (const Failure& failure) {
        throw Failure(fmt::format("{}: {}", place, failure.what()));
      }
    }
    // Each file has its own parser, so a repeat must end in the file that began it.
    if (!_repeats.empty()) throw Failure(_repeats.back().place + ": repeat without an end");
    return std::move(_script);
  }

 private:
  struct Repeat {
    std::string place;
    // An index into `_script`, not a line number of the file.
    size_t firstLine;
    int count;
  };

  void add(Line line) {
    if (line.words.empty()) return;
    if (line.words[0] == "include") {
      include(operandOf(line));
    } else if (line.words[0] == "repeat") {
      _repeats.push_back({line.place, _script.size(), integerOf(operandOf(line))});
    } else if (line.words[0] == "end") {
      endRepeat();
    } else {
      _script.push_back(std::move(line));
    }
  }

  static const std::string& operandOf(const Line& line) {
    if (line.words.size() != 2) throw Failure(line.words[0] + " takes one word");
    return line.words[1];
  }

  void include(const std::string& name) {
    // The outermost text has depth 0, so 16 includes may nest and the next one throws.
    if (_depth == DEEPEST_INCLUDE) throw Failure("the includes go round in a circle");
    const std::string file = engine::siblingPath(_file, name);
    append(Parser(file, _depth + 1).parse(readText(file)));
  }

  void endRepeat() {
    if (_repeats.empty()) throw Failure("end without a repeat");
    const Script body(_script.begin() + _repeats.back().firstLine, _script.end());
    // The body is taken out, then appended `count` times: 2 lines from index 5, repeated 3 times,
    // end at 11. A count of 0 or less drops them. An inner repeat ends first, so its copies are
    // part of the outer body.
    _script.resize(_repeats.back().firstLine);
    for (int round = 0; round < _repeats.back().count; ++round) append(body);
    _repeats.pop_back();
  }

  void append(const Script& lines) {
    // Checked before the lines go in, as nested repeats multiply and could otherwise use up the
    // memory.
    if (_script.size() + lines.size() > MOST_LINES) throw Failure("the script grows too long");
    _script.insert(_script.end(), lines.begin(), lines.end());
  }

  std::string _file;
  int _depth;
  Script _script;
  std::vector<Repeat> _repeats;
};

}  // namespace

Script parseScript(std::string_view text, const std::string& file) {
  return Parser(file, 0).parse(text);
}

Script readScript(const std::string& file) {
  return parseScript(readText(file), file);
}

double numberOf(std::string_view word) {
  if (const auto number = parse<double>(word)) return *number;
  throw Failure(fmt::format("\"{}\" is not a number", word));
}

int integerOf(std::string_view word) {
  if (const auto number = parse<int>(word)) return *number;
  throw Failure(fmt::format("\"{}\" is not a whole number", word));
}

bool isNumber(std::string_view word) {
  return parse<double>(word).has_value();
}

std::string joined(Words words) {
  return fmt::to_string(fmt::join(words, " "));
}

}  // namespace drive
