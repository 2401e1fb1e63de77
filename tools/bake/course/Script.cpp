/*
 * Reads a chunk's source into statements, pieces and pictures. Script::read hands the source to a
 * ScriptReader, whose add splits it into lines, follows includes by calling itself, and sets named
 * blocks aside. What remains are the statements in the order of reading, with those of an included
 * file in the place of its include line. Statement gives out its words and options by removing
 * them, so finish has to come after all the reads.
 */
#include "tools/bake/course/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <utility>

#include "tools/bake/Text.h"

namespace bake {
namespace {

constexpr float LARGEST_NUMBER = 10000;

// The lines that hold more than a comment.
std::vector<Statement> statementsOf(const Source& source) {
  std::vector<Statement> statements;
  std::istringstream text(source.text());
  std::string line;
  // Empty lines and comments are counted though they yield no statement, so that a place names the
  // line seen in an editor.
  for (size_t number = 1; std::getline(text, line); ++number) {
    const std::vector<std::string> words = split(line.substr(0, line.find('#')));
    if (!words.empty()) statements.emplace_back(words, source.placeOfLine(number));
  }
  return statements;
}

class ScriptReader {
 public:
  explicit ScriptReader(const std::string& sourceFolder) : _folder(sourceFolder) {}

  Script script;

  void add(const Source& source) {
    // Noted before the lines are read, so files that include each other do not recurse without
    // end.
    _included.insert(source.path());
    script.text += source.text();
    std::vector<Statement> lines = statementsOf(source);
    for (auto line = lines.begin(); line != lines.end(); ++line) {
      if (line->verb() == "include") {
        include(*line);
      } else if (line->verb() == "piece" || line->verb() == "picture") {
        // The first "end" closes the block, so blocks do not nest. Its lines are stored unread: an
        // include inside a piece stays an ordinary statement of that piece.
        const auto end = std::find_if(line, lines.end(), [](auto& s) { return s.verb() == "end"; });
        if (end == lines.end()) line->fail("its \"end\" is missing");
        define(*line, {line + 1, end});
        // The loop's own step then passes over the "end".
        line = end;
      } else {
        script.statements.push_back(*line);
      }
    }
  }

 private:
  void include(Statement& statement) {
    const std::string path = statement.word();
    statement.finish();
    if (!std::filesystem::is_regular_file(_folder + "/" + path)) statement.fail("no such file");
    if (!_included.contains(path)) add(Source::read(_folder, path));
  }

  void define(Statement& heading, const std::vector<Statement>& body) {
    const std::string name = heading.word();
    heading.finish();
    // Pieces and pictures share one set of names, across all the included files.
    if (!_names.insert(name).second) heading.fail(fmt::format("\"{}\" is taken", name));
    if (heading.verb() == "piece") {
      script.pieces[name] = body;
      return;
    }
    // A row of a picture is a single word, which the statement holds as its verb. A second word
    // makes finish fail.
    for (const Statement& row : body) {
      row.finish();
      script.pictures[name].push_back(row.verb());
    }
  }

  const std::string& _folder;
  std::set<std::string> _included;
  std::set<std::string> _names;
};

}  // namespace

Statement::Statement(const std::vector<std::string>& words, std::string place)
    : _verb(words.front()), _place(std::move(place)) {
  for (auto word = words.begin() + 1; word != words.end(); ++word) {
    // Split at the first equals sign, so a=b=c sets a to "b=c". An option given twice keeps its
    // last value.
    if (const size_t equals = word->find('='); equals != word->npos) {
      _options[word->substr(0, equals)] = word->substr(equals + 1);
    } else {
      _arguments.push_back(*word);
    }
  }
}

std::string Statement::word() {
  if (_arguments.empty()) fail("an argument is missing");
  std::string first = std::move(_arguments.front());
  _arguments.erase(_arguments.begin());
  return first;
}

float Statement::number() {
  return numberFrom(word());
}

int Statement::count() {
  return countFrom(number());
}

bool Statement::flag(const std::string& word) {
  // Finds the word at any position and removes every copy. Ask for flags before calling word,
  // which would take them for ordinary arguments.
  return std::erase(_arguments, word) > 0;
}

std::string Statement::option(const std::string& name, const std::string& fallback) {
  // Taken out of the map, so a second request for the same option gets the fallback.
  const auto entry = _options.extract(name);
  return entry ? entry.mapped() : fallback;
}

float Statement::option(const std::string& name, float fallback) {
  return _options.contains(name) ? numberFrom(option(name, "")) : fallback;
}

int Statement::countOption(const std::string& name, int fallback) {
  // The fallback passes the same check, so it too must be at least 1.
  return countFrom(option(name, static_cast<float>(fallback)));
}

std::map<std::string, std::string> Statement::otherOptions() {
  // Leaves no options behind, after which finish can object to arguments alone.
  return std::exchange(_options, {});
}

void Statement::finish() const {
  if (!_arguments.empty()) fail(fmt::format("\"{}\" is one too many", _arguments.front()));
  if (!_options.empty()) fail(fmt::format("it has no option \"{}\"", _options.begin()->first));
}

void Statement::fail(std::string_view reason) const {
  // Qualified, since a plain fail would name this method.
  bake::fail(_place, fmt::format("{}: {}", _verb, reason));
}

float Statement::numberFrom(const std::string& word) const {
  const std::optional<double> number = toNumber(word);
  if (!number) fail(fmt::format("\"{}\" is not a number", word));
  if (std::abs(*number) > LARGEST_NUMBER) fail(fmt::format("{} is out of range", word));
  return static_cast<float>(*number);
}

int Statement::countFrom(float number) const {
  // Rejects 0 and 2.5 alike. Numbers from the source were limited by numberFrom, so the conversion
  // to int cannot overflow.
  if (number < 1 || number != std::floor(number)) fail(fmt::format("{} is not a count", number));
  return static_cast<int>(number);
}

Script Script::read(const Source& source, const std::string& sourceFolder) {
  ScriptReader reader(sourceFolder);
  reader.add(source);
  // A member is not moved out on return by itself; without the move the whole script would be
  // copied.
  return std::move(reader.script);
}

}  // namespace bake
