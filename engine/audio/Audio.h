#pragma once

#include <string_view>

// One music channel and fire-and-forget effects, named by their asset paths. Main thread only.
//
// Until `open` succeeds everything here is silent and loads nothing. A bad file logs an error.
namespace engine::audio {

// Opens the audio device. Answers false, and stays silent, when there is none.
bool open();
void close();

// Replaces whatever music is playing.
void playMusic(std::string_view path, bool loop);

// Stops the music but keeps it loaded, so that `rewindMusic` can start it again.
void stopMusic();
void rewindMusic();

void pauseMusic();
void resumeMusic();

void preloadEffect(std::string_view path);
void playEffect(std::string_view path);

// Of the effects that are playing now.
void pauseEffects();
void resumeEffects();
void stopEffects();

// From 0 to 1; both begin at 1.
float musicVolume();
void setMusicVolume(float volume);
float effectsVolume();
void setEffectsVolume(float volume);

// Holds and releases all sound, as when the window loses and regains the focus.
void suspend();
void resume();

}  // namespace engine::audio
