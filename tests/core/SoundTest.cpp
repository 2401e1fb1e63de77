/*
 * Plays the real sounds through SDL_mixer, with SDL's disk driver writing the output to a file
 * instead of a device. Whether something is heard is read from that file, and how many effects
 * started is counted from the channels that finish. The rule on repeats follows the test's clock,
 * while the recording grows in real time.
 */
#include "core/sound.h"

#include <SDL_mixer.h>

#include <atomic>
#include <thread>

#include "core/bindButton.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/ui/Button.h"
#include "tests/support/Environment.h"
#include "tests/support/Save.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace sound;
using namespace std::chrono_literals;

// Plays the real files into a recording.
class SoundTest : public SaveTest {
 protected:
  SoundTest() {
    // The members are set up before this body runs, so SDL already finds the variables that choose
    // the disk driver.
    EXPECT_TRUE(engine::audio::open());
    finished = 0;
    // SDL_mixer takes a plain function, which cannot capture the fixture, so the counter is
    // static. It is atomic because channels also finish on the audio thread.
    Mix_ChannelFinished([](int) { ++finished; });
  }
  ~SoundTest() override {
    Mix_ChannelFinished(nullptr);
    engine::audio::close();
  }

  // Since the last call. Each effect that was started has ended by itself, or is ended here.
  static int effectsStarted() {
    // -1 halts every channel, and each one that was playing reports to the callback before the
    // count is taken.
    Mix_HaltChannel(-1);
    return finished.exchange(0);
  }

  // Whether the second that follows the call holds anything but silence.
  bool isHeard(const std::function<void()>& play) const {
    // 44100 samples of two channels with two bytes each, so 176400 bytes.
    constexpr size_t SECOND = 44100 * 4;
    const size_t start = std::filesystem::file_size(tape);
    play();
    const size_t end = std::filesystem::file_size(tape) + SECOND;
    while (std::filesystem::file_size(tape) < end) std::this_thread::yield();
    return engine::readAsset(tape).find_first_not_of('\0', start) != std::string::npos;
  }

  static inline std::atomic<int> finished = 0;
  TempFolder folder;
  // The order of these members matters: the path needs the folder, and the variable below needs
  // the path.
  const std::string tape = folder.path() / "tape.raw";
  const EnvironmentVariable driver{"SDL_AUDIODRIVER", "disk"};
  const EnvironmentVariable file{"SDL_DISKAUDIOFILE", tape};
  const EnvironmentVariable delay{"SDL_DISKAUDIODELAY", "2"};
};

TEST_F(SoundTest, EffectsAndMusicReachTheMixer) {
  initSound();
  // Right after the start the sound is still held back like a repeat, until more than 100
  // milliseconds have passed.
  EXPECT_FALSE(isHeard([] { playSE(SE_GOLD); }));
  pass(101ms);
  EXPECT_TRUE(isHeard([] { playSE(SE_GOLD); }));
  for (const BGMList track : {BGM_GAME_01, BGM_GAME_02, BGM_MENU}) {
    playBGM(BGM_NONE);
    isHeard([] {});  // lets the last sound ring out
    EXPECT_TRUE(isHeard([track] { playBGM(track); })) << track;
  }
}

TEST_F(SoundTest, AnEffectRepeatsOnlyAfter100Milliseconds) {
  // The second gold comes too soon and SE_NONE is no sound, which leaves two.
  for (const SEList effect : {SE_GOLD, SE_DIAMOND, SE_GOLD, SE_NONE}) playSE(effect);
  EXPECT_EQ(effectsStarted(), 2);
  // Exactly 100 milliseconds are not enough, and the refused try does not restart the wait, so one
  // more is. A clock set back by 5 seconds must not mute the effect until it catches up.
  for (const auto& [wait, starts] : {std::pair{100ms, 0}, {1ms, 1}, {-5000ms, 1}, {101ms, 1}}) {
    pass(wait);
    playSE(SE_GOLD);
    EXPECT_EQ(effectsStarted(), starts) << wait.count();
  }
}

TEST_F(SoundTest, TheSwitchSilencesEverythingAndRemembersTheTrack) {
  playBGM(BGM_MENU);
  EXPECT_FALSE(changeSoundState());
  // The switch itself makes one sound, even when it turns the sound off.
  EXPECT_EQ(effectsStarted(), 1);
  // Asked for while silent, this track is kept and starts when the sound returns.
  playBGM(BGM_GAME_01);
  playSE(SE_JUMP);
  EXPECT_EQ(effectsStarted(), 0);
  EXPECT_FALSE(Mix_PlayingMusic());

  EXPECT_TRUE(changeSoundState());
  EXPECT_TRUE(Mix_PlayingMusic());
  stopBGM();
  // After a stop the same track has to start again, although it was the last one asked for.
  playBGM(BGM_GAME_01);
  EXPECT_TRUE(Mix_PlayingMusic());
  playBGM(BGM_NONE);
  playBGM(BGM_NONE);
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SoundTest, AButtonClicksOnPressAndActsOnReleaseInside) {
  auto* button = engine::make<engine::ui::Button>();
  button->setContentSize({100, 100});
  scene->addChild(button);
  int calls = 0;
  bindButton(button, [&] { ++calls; });
  input.touchDown(0, {10, 10});
  // The button is 100 wide, so this release is outside: the click was heard on the press, but
  // nothing is called.
  input.touchUp(0, {300, 10});
  EXPECT_EQ(effectsStarted(), 1);
  EXPECT_EQ(calls, 0);

  // Gets past the wait between repeats, so the silence below is due to SE_NONE.
  pass(1s);
  bindButton(
      button, [&] { ++calls; }, SE_NONE);
  // Binding again replaces the first action. Were both kept, calls would be 2.
  tap({10, 10});
  EXPECT_EQ(effectsStarted(), 0);
  EXPECT_EQ(calls, 1);
}

}  // namespace
