#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/Source.h"

namespace bake {

// One line of a chunk's source: a verb, its arguments in order, and options written `name=value`.
// Reading an argument or an option uses it up, so that `finish` can reject what nobody asked for.
class Statement {
 public:
  Statement(const std::vector<std::string>& words, std::string place);

  const std::string& verb() const { return _verb; }
  const std::string& place() const { return _place; }

  // The next argument.
  std::string word();
  float number();
  int count();  // a whole number from 1

  // Whether this word is among the arguments that are left.
  bool flag(const std::string& word);

  std::string option(const std::string& name, const std::string& fallback);
  float option(const std::string& name, float fallback);
  int countOption(const std::string& name, int fallback);
  std::map<std::string, std::string> otherOptions();

  bool hasArguments() const { return !_arguments.empty(); }
  void finish() const;
  [[noreturn]] void fail(std::string_view reason) const;

 private:
  float numberFrom(const std::string& word) const;
  int countFrom(float number) const;

  std::string _verb;
  std::vector<std::string> _arguments;
  std::map<std::string, std::string> _options;
  std::string _place;
};

// A chunk's source together with the files that it includes.
struct Script {
  std::vector<Statement> statements{};
  std::map<std::string, std::vector<Statement>> pieces{};
  std::map<std::string, std::vector<std::string>> pictures{};  // rows, from the top
  std::string text{};                                          // of all the files

  static Script read(const Source& source, const std::string& sourceFolder);
};

}  // namespace bake
