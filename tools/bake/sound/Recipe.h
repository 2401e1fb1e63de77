#pragma once

#include <string>
#include <vector>

#include "tools/bake/Source.h"
#include "tools/bake/sound/Wave.h"

namespace bake {

// A sound effect, as voices that sox synthesises. docs/assets.md describes the format.
class Recipe {
 public:
  // Rejects a bad source.
  explicit Recipe(const Source& source);

  Wave render() const;

  // In dB above the level that all effects share.
  double level() const { return _level; }

 private:
  struct Statement {
    std::string place;
    std::string keyword;
    std::vector<std::string> words;
  };
  struct Note {
    double start = 0;
    std::string pitch{};
  };
  struct Voice {
    Statement effects;
    std::vector<Note> notes{};
  };

  static std::vector<Statement> statementsOf(const Source& source);
  static Wave runSox(const Statement& effects, const std::string& pitch, const Wave* input);
  void apply(const Statement& statement);
  void addNotes(const Statement& statement);

  std::vector<Voice> _voices;
  Statement _mix;
  double _level = 0;
};

}  // namespace bake
