/*
 * Parses a recipe into voices with their notes, a mix and a level, then renders it through sox.
 * The constructor checks the structure, but the words of effects are checked only in runSox, so a
 * forbidden one is reported by render. Each note is a sox run of its own; the results are summed
 * at their start times, and the mix, if there is one, is a last run over the sum.
 */
#include "tools/bake/sound/Recipe.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "tools/bake/Text.h"
#include "tools/bake/sound/Program.h"

namespace bake {
namespace {

constexpr double LONGEST_SECONDS = 30;
constexpr const char* VOICE_GAIN = "-18";  // after the synth, so that filters and sum do not clip

// A word that is not a number becomes -1 and fails. Both 0 and LONGEST_SECONDS pass.
bool isTime(const std::string& word) {
  const double seconds = toNumber(word).value_or(-1);
  return seconds >= 0 && seconds <= LONGEST_SECONDS;
}

bool isAmong(const std::string& word, std::string_view list) {
  return std::ranges::count(split(list), word) > 0;
}

// Leaves out every effect that opens a file or loads code.
bool isEffect(const std::string& word) {
  return isAmong(word,
                 "bandpass bandreject highpass lowpass equalizer bass treble bend pitch speed "
                 "chorus echo flanger phaser overdrive reverb tremolo fade gain pad repeat "
                 "reverse trim");
}

// A wave form, or a flag, note or number: no effect's name can be spelled with their characters.
bool isParameter(const std::string& word) {
  return word.find_first_not_of("0123456789.,:/+-%#ABCDEFGbhklopqt") == word.npos ||
         isAmong(word,
                 "synth sine square triangle sawtooth trapezium exp pluck whitenoise pinknoise "
                 "brownnoise mix amod fmod");
}

}  // namespace

Recipe::Recipe(const Source& source) {
  for (const Statement& statement : statementsOf(source)) apply(statement);
  if (_voices.empty()) fail(source.placeOfLine(1), "a recipe needs a voice");
  for (Voice& voice : _voices) {
    // A voice without an "at" plays once, at 0 and without a pitch.
    if (voice.notes.empty()) voice.notes.emplace_back();
  }
}

std::vector<Recipe::Statement> Recipe::statementsOf(const Source& source) {
  std::vector<Statement> statements;
  std::istringstream lines(source.text());
  size_t number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    // A line that starts with a space carries on the statement before it, if there is one.
    bool continues = line.starts_with(' ') && !statements.empty();
    for (const std::string& word : split(line)) {
      // A # starts a comment only at the start of a word, so a pitch such as C#4 stays whole.
      if (word.starts_with('#')) break;
      // Only the first word of a line that does not continue becomes a keyword; after it, the flag
      // is true for the rest of the line.
      if (std::exchange(continues, true)) {
        statements.back().words.push_back(word);
      } else {
        statements.push_back({source.placeOfLine(number), word, {}});
      }
    }
  }
  return statements;
}

void Recipe::apply(const Statement& statement) {
  const auto& [place, keyword, words] = statement;
  if (words.empty()) fail(place, keyword + " needs something after it");
  if (keyword == "voice") {
    // isTime lets 0 through, but a voice has to last for some time.
    const bool hasLength = words.size() > 1 && isTime(words[1]) && toNumber(words[1]) > 0;
    if (words[0] != "synth" || !hasLength) fail(place, "a voice begins with synth SECONDS");
    std::vector<std::string>& chain = _voices.emplace_back(statement).effects.words;
    // The gain goes between the synth and the first effect, or at the end if there is none: "synth
    // 1 sine $ lowpass 800" becomes "synth 1 sine $ gain -18 lowpass 800".
    chain.insert(std::ranges::find_if(chain, isEffect), {"gain", VOICE_GAIN});
  } else if (keyword == "at") {
    addNotes(statement);
  } else if (keyword == "mix") {
    // A later mix replaces an earlier one, and so does a later level.
    _mix = statement;
  } else if (keyword == "level" && words.size() == 1 && toNumber(words.front())) {
    _level = *toNumber(words.front());
  } else {
    fail(place, "expected voice, at, mix, or level and a number");
  }
}

void Recipe::addNotes(const Statement& statement) {
  if (_voices.empty()) fail(statement.place, "at belongs after a voice");
  for (const std::string& word : statement.words) {
    // "0.5=C4" is the pitch C4 at half a second. Without an equals sign the whole word is the
    // time, because substr takes npos as "to the end", and the pitch stays empty.
    const size_t equals = word.find('=');
    const std::string start = word.substr(0, equals);
    const std::string pitch = equals == word.npos ? "" : word.substr(equals + 1);
    if (!isTime(start)) fail(statement.place, start + " is not a time within the effect");
    _voices.back().notes.push_back({*toNumber(start), pitch});
  }
}

Wave Recipe::render() const {
  Wave sum;
  for (const auto& [effects, notes] : _voices) {
    for (const Note& note : notes) sum.add(runSox(effects, note.pitch, nullptr), note.start);
  }
  return _mix.words.empty() ? sum : runSox(_mix, "", &sum);
}

// Without an input, sox starts from its null file (-n) and the synth makes the sound. With one, it
// reads raw floats from descriptor 0, and needs their format spelled out.
Wave Recipe::runSox(const Statement& effects, const std::string& pitch, const Wave* input) {
  // -R makes sox repeat its random numbers, so that noise comes out the same on each run.
  std::vector<std::string> words{"sox", "-R", "-r", Wave::RATE, "-c", "2"};
  if (input) words.insert(words.end(), {"-t", "f32"});
  // An effect of our own comes first, so that sox cannot take a recipe's word for a file.
  words.insert(words.end(), {input ? INPUT_FILE : "-n", "-t", "f32", PRODUCT_FILE, "gain", "0"});
  for (const std::string& word : effects.words) {
    if (word == "$" && pitch.empty()) fail(effects.place, "$ needs a pitch: at TIME=PITCH");
    words.push_back(word == "$" ? pitch : word);
    // Checked after $ has been replaced, because the pitch is a word of the recipe too and must
    // pass the same lists.
    if (!isEffect(words.back()) && !isParameter(words.back())) {
      fail(effects.place, "a recipe cannot say " + words.back());
    }
  }

  const Outcome outcome = runProgram(words, input ? input->bytes() : "");
  if (!outcome.hasSucceeded || !outcome.messages.empty()) {  // a warning is mostly of clipping
    fail(effects.place, outcome.firstMessage());
  }
  return Wave(outcome.product);
}

}  // namespace bake
