#include <gmock/gmock.h>

#include "core/MyKTPlay.h"
#include "core/notice.h"
#include "core/sound.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Store.h"
#include "engine/scene/Director.h"
#include "game/world/ShowNumber.h"

namespace {

void failOnError(engine::LogLevel level, std::string_view tag, std::string_view text) {
  if (level == engine::LogLevel::Error) ADD_FAILURE() << "logged error: " << tag << ": " << text;
}

// No device, and nothing held, paused or turned down for the next one: a host that has ended
// leaves the sound suspended.
void closeSound() {
  namespace audio = engine::audio;
  audio::close();
  audio::resume();
  audio::resumeMusic();
  audio::resumeEffects();
  audio::setMusicVolume(1);
  audio::setEffectsVolume(1);
}

// What the game's units have gathered in the process that ran other tests.
void forgetTheGame() {
  sound::startAfresh();
  notice::startAfresh();
  MyKTPlay::startAfresh();
  ShowNumber::emptyPool();
}

// All tests share one process, so each begins where a process of its own would: an empty stage,
// an empty store in memory, no sound device and nothing that the game's units keep, with a logged
// error failing it.
class FreshStart : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    engine::Director::get().reset();
    engine::store::close();
    closeSound();
    forgetTheGame();
    engine::setLogSink(failOnError);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
  return RUN_ALL_TESTS();
}
