/*
 * Passes requests for music and effects on to the audio engine, subject to the saved switches. The
 * track last asked for is remembered even while music is off, which lets `changeSoundState` start
 * it when sound comes back. Effects are throttled by the time at which each one last started.
 */
#include "core/sound.h"

#include <array>
#include <string_view>
#include <utility>

#include "data/LocalTime.h"
#include "data/SaveData.h"
#include "engine/audio/Audio.h"

namespace audio = engine::audio;

namespace sound {
namespace {

// Indexed by `BGMList`, so the order must follow the enum; `BGM_NONE` is -1 and must never reach
// it.
constexpr std::array<std::string_view, BGM_COUNT> MUSIC_FILE = {
    "sound/bgm_game_01.ogg", "sound/bgm_game_02.ogg", "sound/bgm_menu.ogg"};

constexpr std::array<std::string_view, SE_COUNT> SOUND_FILE = {
    "sound/alert.ogg",           "sound/break.ogg",         "sound/button.ogg",
    "sound/change.ogg",          "sound/diamond.ogg",       "sound/fast.ogg",
    "sound/fevertime.ogg",       "sound/get_item.ogg",      "sound/gold.ogg",
    "sound/jiesuan.ogg",         "sound/jump.ogg",          "sound/magnet.ogg",
    "sound/moshi2jiesuo.ogg",    "sound/nanshoushang.ogg",  "sound/nvshoushang.ogg",
    "sound/r_speedup.ogg",       "sound/shenmizhufu.ogg",   "sound/shoot_rope.ogg",
    "sound/u_level_up.ogg",      "sound/yinyueOff.ogg",     "sound/yinyueOn.ogg",
    "sound/zanting_readygo.ogg", "sound/zuanshixiaohao.ogg"};

constexpr int64_t REPEAT_GAP_MILLIS = 100;

// All that the unit keeps. Its first values are those of a fresh process, as `startAfresh` needs.
struct State {
  BGMList currentTrack = BGM_NONE;
  bool isMusicStopped = false;
  std::array<int64_t, SE_COUNT> lastStart{};
  int64_t lastTick = 0;
} state;

// Jumps a day ahead when the clock is set back, so that the effects are not held up.
int64_t getTickMillis() {
  // With a stored tick of 1,000,000 and a clock now at 400,000, this gives 86,800,000. The next
  // reading, 400,050, is still below the stored tick and gets the same day added, so gaps keep
  // their true length.
  int64_t now = getNowMillis();
  if (now < state.lastTick) now += int64_t{SECONDS_PER_DAY} * 1000;
  return state.lastTick = now;
}

}  // namespace

void playBGM(BGMList track) {
  // Remembered before the switch is checked, so a request made with music off is not lost.
  const bool isNew = std::exchange(state.currentTrack, track) != track;
  if (!SaveData::_isBGM) return;
  if (track == BGM_NONE) {
    if (isNew) stopBGM();
  } else if (isNew) {
    audio::playMusic(MUSIC_FILE[track], /*loop=*/true);
  } else if (std::exchange(state.isMusicStopped, false)) {
    audio::rewindMusic();
  }
}

void stopBGM() {
  state.isMusicStopped = true;
  audio::stopMusic();
}

void playSE(SEList effect) {
  if (!SaveData::_isSE || effect == SE_NONE) return;
  const int64_t now = getTickMillis();
  // A start at 5000 blocks the effect up to and including 5100. Refused requests leave the stored
  // time alone, so a steady stream of them still sounds at intervals.
  if (now <= state.lastStart[effect] + REPEAT_GAP_MILLIS) return;
  audio::playEffect(SOUND_FILE[effect]);
  state.lastStart[effect] = now;
}

void initSound() {
  // Counts as a start of every effect, so none is heard in the first 100 ms after this.
  state.lastStart.fill(getTickMillis());
  for (const std::string_view file : SOUND_FILE) audio::preloadEffect(file);
}

void startAfresh() {
  state = {};
}

bool changeSoundState() {
  const bool turnsOn = !SaveData::_isBGM;
  // Has to come before the switches go off, as `playSE` drops requests while effects are off; the
  // sound for turning on comes after them for the same reason.
  if (!turnsOn) playSE(SE_YINYUEOFF);
  SaveData::setIsBGM(turnsOn);
  SaveData::setIsSE(turnsOn);
  if (turnsOn) {
    // Clearing the current track first makes the remembered one count as new, so it is really
    // started and not taken for one already playing.
    playBGM(std::exchange(state.currentTrack, BGM_NONE));
    playSE(SE_YINYUEON);
  } else {
    stopBGM();
  }
  return turnsOn;
}

}  // namespace sound
