/*
 * Bakes tunes and sound recipes, then measures the sound that results. The finished file is
 * decoded by sox into plain float samples, and the tests compare its length and the peaks in short
 * windows of time. Sources with faults are matched against the message that they must cause,
 * including faults that sox itself reports.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <span>

#include "tests/tools/BakeFixture.h"
#include "tools/bake/sound/Program.h"

namespace {

constexpr int RATE = 44100;
const std::string HEADER = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

class SoundBakeTest : public BakeFixture {
 protected:
  // The left channel.
  std::vector<float> samplesOf(const std::string& result) {
    // Raw 32-bit floats carry no header, so the number of samples is simply the number of bytes
    // divided by four.
    const std::string bytes =
        bake::runProgram({"sox", output(result), "-t", "f32", bake::PRODUCT_FILE, "remix", "1"})
            .requireProduct();
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
  }

  // The highest positive sample, not the largest magnitude. The window must lie within the
  // samples, since subspan() does not check it.
  static float peakOf(std::span<const float> samples, double from, double seconds) {
    return std::ranges::max(
        samples.subspan(static_cast<size_t>(from * RATE), static_cast<size_t>(seconds * RATE)));
  }
};

TEST_F(SoundBakeTest, ATuneEndsOnItsLastBeatAndRingsOnIntoItsStart) {
  write("tune.abc", HEADER + "%%MIDI program 14\nz4 | z3 c |\n");
  ASSERT_THAT(bakeAll().errors, testing::IsEmpty());
  const std::vector<float> samples = samplesOf("tune.ogg");
  // Two bars last exactly four seconds. The one note fills the last half second, so what sounds in
  // the first 0.02 seconds is its ring, carried over the loop's seam.
  ASSERT_EQ(samples.size(), 4 * RATE);
  EXPECT_GT(peakOf(samples, 0, 0.02), peakOf(samples, 3.98, 0.02) / 2);
}

TEST_F(SoundBakeTest, ARecipeIsLayeredTrimmedAndLevelled) {
  write("beeps.sfx",
        "voice synth 0.1 sine $  # far too soft\n"
        "  gain -30\n"
        "at 0.5=A4 0.8=C#5\n"
        "level -6\n");
  ASSERT_THAT(bakeAll().errors, testing::IsEmpty());
  const std::vector<float> samples = samplesOf("beeps.ogg");
  // The beeps start at 0.5 and 0.8 and last 0.1. With the silence before the first cut off, they
  // lie at 0 and 0.3, and the whole takes 0.4 seconds; the window at 0.15 falls between them.
  ASSERT_NEAR(samples.size(), 0.4 * RATE, 10);
  EXPECT_NEAR(peakOf(samples, 0.02, 0.05), 0.126, 0.01);  // a sine at -21 dB RMS
  EXPECT_LT(peakOf(samples, 0.15, 0.1), 0.001);
  EXPECT_NEAR(peakOf(samples, 0.32, 0.05), 0.126, 0.01);
}

TEST_F(SoundBakeTest, RejectsABadSourceByFileAndLine) {
  const std::string beep = "voice synth 0.1 sine 440";
  expectRejected({
      {"a.abc", HEADER + "CDEF | CDE | CDEF |\n", "a.abc:7: "},
      {"a.abc", HEADER + "CDEF |\nQ:1/4=90\nCDEF |\n", "a.abc: a tune that loops keeps one tempo"},
      {"a.abc", "\x01 garbage", "a.abc"},
      {"a.sfx", "", "a.sfx:1: a recipe needs a voice"},
      {"a.sfx", "\nvoice synth sine 440", "a.sfx:2: a voice begins with synth SECONDS"},
      {"a.sfx", beep + "\nat soon", "a.sfx:2: soon is not a time"},
      {"a.sfx", beep + " gain 40", "a.sfx:1: sox WARN gain: gain clipped"},
      {"a.sfx", beep + " lowpass", "a.sfx:1: sox FAIL lowpass"},
      {"a.sfx", beep + " pad 0 99999", "a.sfx:1: sox was stopped"},
      {"a.sfx", beep + " ladspa evil.so", "a.sfx:1: a recipe cannot say ladspa"},
      {"a.sfx", beep + "\nmix |reboot", "a.sfx:2: a recipe cannot say |reboot"},
      {"a.sfx", "voice synth 1 sine $\nat 0=spectrogram",
       "a.sfx:1: a recipe cannot say spectrogram"},
  });
}

}  // namespace
