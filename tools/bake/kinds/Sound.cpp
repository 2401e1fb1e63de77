/*
 * Bakes sounds from two kinds of text: a score, which abc2midi turns into MIDI for fluidsynth to
 * play, and a recipe, which renders itself. Planning only copies the source, so a mistake in it
 * shows when the job runs. A score becomes a loop, unless it asks to be played once and is then
 * handled like an effect.
 */
#include <cstdio>

#include "tools/bake/Text.h"
#include "tools/bake/kinds/Kinds.h"
#include "tools/bake/sound/Midi.h"
#include "tools/bake/sound/Program.h"
#include "tools/bake/sound/Recipe.h"

namespace bake {
namespace {

constexpr const char* INSTRUMENT_BANK = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
// The newline ties the mark to the start of a line, so it does not count on the very first one.
constexpr const char* PLAYS_ONCE = "\n%%bake once";

// Music lies under the effects. Each is measured over its loudest stretch.
constexpr double TUNE_LEVEL = -21;
constexpr double TUNE_STRETCH_SECONDS = 5;
constexpr double EFFECT_LEVEL = -15;
constexpr double EFFECT_STRETCH_SECONDS = 0.1;

// abc2midi plays on past a mistake, such as a bar of the wrong length; the baker does not.
std::string midiOf(const Source& score) {
  const Outcome outcome = runProgram({"abc2midi", INPUT_FILE, "-o", PRODUCT_FILE}, score.text());
  for (const std::string& message : split(outcome.messages, "\n")) {
    if (!message.starts_with("Error") && !message.starts_with("Warning")) continue;
    // Stays 1 when the message gives no position, as sscanf then leaves it alone.
    size_t line = 1;
    std::sscanf(message.c_str(), "%*s in line-char %zu", &line);
    fail(score.placeOfLine(line), message);
  }
  if (outcome.requireProduct().empty()) fail(score.placeOfLine(1), "it holds no tune");
  return outcome.product;
}

Wave perform(const std::string& midi) {
  std::vector<std::string> words = split(
      "fluidsynth --no-shell --no-midi-in --quiet --chorus=0 --load-config=/dev/null "
      "-o synth.dynamic-sample-loading=1 -o synth.default-soundfont= "
      "--audio-file-type=raw --audio-file-format=float");
  // Raw audio has no header to state its rate, so the player is told the one that Wave works with.
  words.insert(words.end(), {"-r", Wave::RATE, "-F", PRODUCT_FILE, INSTRUMENT_BANK, INPUT_FILE});
  return Wave(runProgram(words, midi).requireProduct());
}

Wave asEffect(Wave wave, double level) {
  wave.trim();
  // `level` shifts the common target: 3 aims at -12.
  wave.normalise(EFFECT_LEVEL + level, EFFECT_STRETCH_SECONDS);
  return wave;
}

Wave asLoop(Wave wave, double seconds) {
  // Folding changes the samples, so the loudness is set after it.
  wave.foldInto(seconds);
  wave.normalise(TUNE_LEVEL, TUNE_STRETCH_SECONDS);
  return wave;
}

Products encode(const Wave& wave, const std::string& result) {
  // The product's name decides: "hit.mp3.sfx" becomes an MP3, while plain "hit.sfx" becomes
  // "hit.ogg".
  return {{result, result.ends_with(".mp3") ? wave.encodeMp3() : wave.encodeOgg()}};
}

}  // namespace

Job planScore(const Source& source, const std::string& result, const Context&) {
  const auto make = [=] {
    const std::string midi = midiOf(source);
    const bool loops = source.text().find(PLAYS_ONCE) == std::string::npos;
    return encode(loops ? asLoop(perform(midi), secondsOfMidi(midi)) : asEffect(perform(midi), 0),
                  result);
  };
  return {source.text(), make};
}

Job planRecipe(const Source& source, const std::string& result, const Context&) {
  const auto make = [=] {
    const Recipe recipe(source);
    return encode(asEffect(recipe.render(), recipe.level()), result);
  };
  return {source.text(), make};
}

}  // namespace bake
