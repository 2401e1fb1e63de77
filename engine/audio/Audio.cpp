/*
 * Plays music and effects through SDL_mixer. The wanted volumes and pauses live in file-wide
 * variables, and `applyVolumes` and `applyPauses` pass them on to the mixer whenever one changes,
 * so they can be set while the device is closed. One piece of music is held at a time, while
 * effects stay loaded by path until `close`.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine::audio {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_FRAMES = 1024;  // 23 ms
constexpr int EFFECT_CHANNELS = 24;
constexpr int ANY_CHANNEL = -1;
constexpr int FOREVER = -1;

struct Free {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
};

bool isOpen = false;
bool isSuspended = false;
bool musicLoops = false;
bool isMusicPaused = false;
bool areEffectsPaused = false;
float musicLevel = 1;
float effectsLevel = 1;
std::unique_ptr<Mix_Music, Free> music;
std::map<std::string, std::unique_ptr<Mix_Chunk, Free>, std::less<>> effects;  // null when bad

// `Sound` follows from the decoder that is passed in. The answer is null, after logging, when
// decoding fails.
template <class Sound>
std::unique_ptr<Sound, Free> load(std::string_view path, Sound* (*decode)(const char*)) {
  std::unique_ptr<Sound, Free> sound(decode(assetPath(path).c_str()));
  if (!sound) engineLog.error("{}: cannot be played: {}", path, Mix_GetError());
  return sound;
}

Mix_Chunk* effectAt(std::string_view path) {
  auto found = effects.find(path);
  // A failed load is stored as null too, so a bad file is tried and logged once, not at each play.
  if (found == effects.end()) found = effects.emplace(path, load(path, Mix_LoadWAV)).first;
  return found->second.get();
}

void applyVolumes() {
  if (!isOpen) return;
  // The mixer takes whole steps up to 128, so a level of 0.5 becomes 64.
  Mix_VolumeMusic(static_cast<int>(musicLevel * MIX_MAX_VOLUME));
  Mix_Volume(ANY_CHANNEL, static_cast<int>(effectsLevel * MIX_MAX_VOLUME));
}

// The host suspends and the game pauses; sound goes on only when neither does.
void applyPauses() {
  if (!isOpen) return;
  isSuspended || isMusicPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
  isSuspended || areEffectsPaused ? Mix_Pause(ANY_CHANNEL) : Mix_Resume(ANY_CHANNEL);
}

}  // namespace

bool open() {
  if (isOpen) return true;
  isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_FRAMES) == 0;
  if (isOpen) {
    Mix_AllocateChannels(EFFECT_CHANNELS);
    applyVolumes();
  } else {
    engineLog.debug("playing without sound: {}", SDL_GetError());
    // SDL's audio may have started even though the device did not open. It is shut down again so
    // that a later `open` begins afresh.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return isOpen;
}

void close() {
  if (!isOpen) return;
  // Sounds must be freed while the mixer is still open.
  music.reset();
  effects.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The volume levels are kept, and the next `open` applies them.
  isOpen = isSuspended = false;
}

void playMusic(std::string_view path, bool loop) {
  if (!isOpen) return;
  stopMusic();
  // If this fails, `music` is null and the rewind below does nothing, so silence follows the old
  // piece.
  music = load(path, Mix_LoadMUS);
  musicLoops = loop;
  rewindMusic();
}

void stopMusic() {
  if (isOpen) Mix_HaltMusic();
}

void rewindMusic() {
  // Also covers a closed device, since music is only loaded while open and `close` drops it.
  if (!music) return;
  Mix_PlayMusic(music.get(), musicLoops ? FOREVER : 1);
  // Starting music lifts the game's pause. During a suspension this pauses the new music at once,
  // and `resume` lets it be heard.
  resumeMusic();
}

void pauseMusic() {
  isMusicPaused = true;
  applyPauses();
}

void resumeMusic() {
  isMusicPaused = false;
  applyPauses();
}

void preloadEffect(std::string_view path) {
  if (isOpen) effectAt(path);
}

void playEffect(std::string_view path) {
  // Effects asked for during a suspension are dropped, not saved up for later.
  if (!isOpen || isSuspended) return;
  // The last argument counts repeats, so 0 plays once, where music takes 1 for that. When all
  // channels are busy, the effect is not heard.
  if (Mix_Chunk* effect = effectAt(path)) Mix_PlayChannel(ANY_CHANNEL, effect, 0);
}

void pauseEffects() {
  areEffectsPaused = true;
  applyPauses();
}

void resumeEffects() {
  areEffectsPaused = false;
  applyPauses();
}

void stopEffects() {
  if (isOpen) Mix_HaltChannel(ANY_CHANNEL);
}

float musicVolume() {
  return musicLevel;
}

void setMusicVolume(float volume) {
  musicLevel = std::clamp(volume, 0.0f, 1.0f);
  applyVolumes();
}

float effectsVolume() {
  return effectsLevel;
}

void setEffectsVolume(float volume) {
  effectsLevel = std::clamp(volume, 0.0f, 1.0f);
  applyVolumes();
}

void suspend() {
  isSuspended = true;
  applyPauses();
}

void resume() {
  isSuspended = false;
  applyPauses();
}

}  // namespace engine::audio
