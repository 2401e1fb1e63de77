/*
 * Turns bare sound names into files under Sound/ and hands them to the engine, provided the switch
 * for that kind of sound is on. The switches govern starting and resuming; stopping, pausing and
 * volume changes go through whatever they say. Volumes are percentages here and fractions in the
 * engine.
 */
#include "legacy/app/SoundManager.h"

#include "engine/audio/Audio.h"
#include "legacy/LegacyLog.h"

namespace legacy {

namespace audio = engine::audio;

constexpr float PERCENT = 100;

SoundManager::~SoundManager() {
  legacyLog.debug("SoundManager::~SoundManager");
}

std::string SoundManager::getSoundsPath(std::string_view name, FileKind kind) {
  return fmt::format("Sound/{}{}", name, kind == EFFECT_FILE ? ".mp3" : ".ogg");
}

void SoundManager::playSound(std::string_view name) const {
  if (_isSound) audio::playEffect(getSoundsPath(name, EFFECT_FILE));
}

void SoundManager::playMusic(std::string_view name, bool loop) const {
  if (_isMusic) audio::playMusic(getSoundsPath(name, MUSIC_FILE), loop);
}

// An engine volume of 0.5 is answered as 50, and setVoice turns 50 back into 0.5.
float SoundManager::getVoice(VoiceKind kind) const {
  const bool isMusic = kind == MUSIC_VOICE;
  const float percent = (isMusic ? audio::musicVolume() : audio::effectsVolume()) * PERCENT;
  legacyLog.debug("{} value is get {:f}", isMusic ? "music" : "effect", percent);
  return percent;
}

void SoundManager::setVoice(VoiceKind kind, float percent) {
  (kind == MUSIC_VOICE ? audio::setMusicVolume : audio::setEffectsVolume)(percent / PERCENT);
}

// Stops the effects too, and leaves both switches as they are.
void SoundManager::onStopMusic() {
  audio::stopMusic();
  audio::stopEffects();
}

void SoundManager::onPauseSound() {
  audio::pauseEffects();
}

void SoundManager::onResumeSound() {
  if (_isSound) audio::resumeEffects();
}

void SoundManager::onPauseMusic() {
  audio::pauseMusic();
}

void SoundManager::onResumeMusic() {
  if (_isMusic) audio::resumeMusic();
}

bool SoundManager::changeSoundState() {
  // The switch must flip first: onResumeSound reads it and would do nothing while it still said
  // off.
  _isSound = !_isSound;
  _isSound ? onResumeSound() : onPauseSound();
  return _isSound;
}

bool SoundManager::changeMusicState() {
  _isMusic = !_isMusic;
  _isMusic ? onResumeMusic() : onPauseMusic();
  return _isMusic;
}

void SoundManager::purgeSoundManager() {
  audio::close();
}

}  // namespace legacy
