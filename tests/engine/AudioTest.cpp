/*
 * Runs the real mixer with SDL writing its output to a file, then looks for known tones in what
 * was recorded. The fixture bakes a music and an effect file of different pitch, and its
 * environment variables are in place before a test opens the audio. A test then plays sounds,
 * waits until enough has been written to the tape and asks whether each pitch is in it. Progress
 * is measured in recorded frames, not in time.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <complex>
#include <cstring>
#include <numbers>
#include <thread>

#include "engine/base/Files.h"
#include "tests/support/Environment.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tools/bake/Baker.h"

namespace {

namespace audio = engine::audio;
using testing::HasSubstr;

constexpr int RATE = 44100;
// Both pitches must match the sources that the fixture bakes. They make whole cycles in a tenth of
// a second, 44 and 150, so over one window of holds() neither tone is mistaken for the other.
constexpr int MUSIC_HERTZ = 440;
constexpr int EFFECT_HERTZ = 1500;

// Records the mixer through SDL's disk driver.
class AudioTest : public testing::Test {
 protected:
  using Frame = std::array<int16_t, 2>;
  using Recording = std::vector<Frame>;

  AudioTest() {
    folder.write("sources/music.sfx", "voice synth 0.1 sine 440");
    folder.write("sources/effect.mp3.sfx", "voice synth 0.3 sine 1500");
    bake::bakeFolder(folder.path() / "sources", folder.path());
  }
  // Runs before the members go, so the audio is closed while its folder still exists.
  ~AudioTest() override { audio::close(); }

  // Counts whole frames of two 16-bit samples, 4 bytes each. The tape must exist, so the audio has
  // to be open.
  size_t position() const { return std::filesystem::file_size(tape) / sizeof(Frame); }

  // From that frame until a second of sound from now.
  Recording recordFrom(size_t start) const {
    // The end is fixed once and the loop waits for the tape to reach it, so the tape must keep
    // growing even while the audio is suspended.
    for (const size_t end = position() + RATE; position() < end;) std::this_thread::yield();
    const std::string bytes = engine::readAsset(tape).substr(start * sizeof(Frame));
    // The division drops a frame that was half written when the file was read.
    Recording frames(bytes.size() / sizeof(Frame));
    std::memcpy(frames.data(), bytes.data(), frames.size() * sizeof(Frame));
    return frames;
  }

  // A second of what plays once everything that was on its way has passed.
  Recording recordLater() const {
    recordFrom(position());
    return recordFrom(position());
  }

  // Multiplies the left channel with a wave of the wanted pitch and adds up: a matching tone
  // builds a sum, others cancel out. A sine of amplitude A averages A / 2, so 500 is reached from
  // about 1000 of 32767. The sum starts afresh each tenth of a second, so a short effect is not
  // thinned out by the silence around it.
  static bool holds(const Recording& recording, int hertz) {
    constexpr size_t WINDOW = RATE / 10;
    constexpr double AUDIBLE = 500;
    std::complex<double> sum;
    for (size_t i = 0; i < recording.size(); ++i) {
      if (i % WINDOW == 0) sum = 0;
      sum += std::polar(1.0, 2 * std::numbers::pi * hertz * i / RATE) * (1.0 * recording[i][0]);
      if (std::abs(sum) / WINDOW > AUDIBLE) return true;
    }
    return false;
  }

  TempFolder folder;
  const std::string tape = folder.path() / "tape.raw";
  const std::string music = folder.path() / "music.ogg";
  const std::string effect = folder.path() / "effect.mp3";
  const EnvironmentVariable driver{"SDL_AUDIODRIVER", "disk"};
  const EnvironmentVariable file{"SDL_DISKAUDIOFILE", tape};
  // The driver pauses 2 milliseconds for each buffer instead of the time the buffer would take to
  // play.
  const EnvironmentVariable delay{"SDL_DISKAUDIODELAY", "2"};
};

TEST_F(AudioTest, TheMixerPlaysAnEffectOnceOverMusicThatLoops) {
  ASSERT_TRUE(audio::open());
  audio::playMusic(music, /*loop=*/true);
  audio::playEffect(effect);
  const Recording first = recordFrom(0);
  EXPECT_TRUE(holds(first, MUSIC_HERTZ));
  EXPECT_TRUE(holds(first, EFFECT_HERTZ));

  const Recording later = recordLater();
  EXPECT_TRUE(holds(later, MUSIC_HERTZ));
  EXPECT_FALSE(holds(later, EFFECT_HERTZ));
}

TEST_F(AudioTest, MusicStopsRewindsAndWaitsWhileSuspended) {
  ASSERT_TRUE(audio::open());
  audio::playMusic(music, /*loop=*/true);
  // Music that was stopped must not come back when a suspended game resumes; rewinding below does
  // bring it back, but not before the resume.
  audio::stopMusic();
  audio::suspend();
  audio::resume();
  EXPECT_FALSE(holds(recordLater(), MUSIC_HERTZ));

  audio::suspend();
  audio::rewindMusic();
  EXPECT_FALSE(holds(recordLater(), MUSIC_HERTZ));
  audio::resume();
  EXPECT_TRUE(holds(recordLater(), MUSIC_HERTZ));
}

TEST_F(AudioTest, TheGamesOwnSoundsAllDecode) {
  ASSERT_TRUE(audio::open());
  for (const auto& file : std::filesystem::directory_iterator(engine::assetPath("sound"))) {
    audio::preloadEffect(file.path().string());
  }
}

TEST_F(AudioTest, ABadFileGivesAnErrorThatNamesIt) {
  ASSERT_TRUE(audio::open());
  for (const std::string& path :
       {folder.write("cut.ogg", engine::readAsset(music).substr(0, 200)),
        folder.write("garbled.ogg", std::string(999, 'x')),
        folder.write("garbled.mp3", std::string(999, 'x')), std::string("sound/missing.ogg")}) {
    LogCapture log;
    audio::playMusic(path, /*loop=*/true);
    audio::playEffect(path);
    audio::playEffect(path);
    // Three plays give two errors: one for the music and one for the effect, whose second play is
    // not reported again.
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr(path), HasSubstr(path)));
  }
}

TEST_F(AudioTest, WithoutADeviceEverythingIsSilentlyIgnored) {
  const EnvironmentVariable noDevice("SDL_AUDIODRIVER", "none-such");
  EXPECT_FALSE(audio::open());
  audio::playMusic(music, /*loop=*/true);
  audio::playEffect("sound/missing.ogg");
  audio::suspend();
}

}  // namespace
