#pragma once

#include <string>
#include <string_view>

namespace legacy {

// Plays music and effects by name, behind one switch for each. The switches are not stored.
class SoundManager {
 public:
  enum FileKind { EFFECT_FILE, MUSIC_FILE };
  enum VoiceKind { MUSIC_VOICE, EFFECTS_VOICE };

  SoundManager() { preloadSound(); }
  ~SoundManager();

  static std::string getSoundsPath(std::string_view name, FileKind kind);
  void playSound(std::string_view name) const;
  void playMusic(std::string_view name, bool loop) const;

  // Volumes in percent.
  float getVoice(VoiceKind kind) const;
  void setVoice(VoiceKind kind, float percent);

  void onStopMusic();
  void onPauseSound();
  void onResumeSound();
  void onPauseMusic();
  void onResumeMusic();

  // Each flips its switch, pauses or resumes what it governs, and answers the new state.
  bool changeSoundState();
  bool changeMusicState();

  bool getIsMusic() const { return _isMusic; }
  void setIsMusic(bool on) { _isMusic = on; }
  bool getIsSound() const { return _isSound; }
  void setIsSound(bool on) { _isSound = on; }

  // The few effects are small enough to load on first use.
  void preloadSound() {}
  void purgeSoundManager();

 private:
  bool _isMusic = true;
  bool _isSound = true;
};

}  // namespace legacy
