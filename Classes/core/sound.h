#pragma once

// The one way in which the game plays music and effects. Main thread only.
namespace sound {

enum BGMList : int { BGM_NONE = -1, BGM_GAME_01, BGM_GAME_02, BGM_MENU, BGM_COUNT };

enum SEList : int {
  SE_NONE = -1,
  SE_ALERT,
  SE_BREAK,
  SE_BUTTON,
  SE_CHANGE,
  SE_DIAMOND,
  SE_FAST,
  SE_FEVERTIME,
  SE_GET_ITEM,
  SE_GOLD,
  SE_JIESUAN,  // the result's tally
  SE_JUMP,
  SE_MAGNET,
  SE_MOSHI2JIESUO,  // a mode unlocks
  SE_NANSHOUSHANG,  // a hero is hurt
  SE_NVSHOUSHANG,   // a heroine is hurt
  SE_R_SPEEDUP,
  SE_SHENMIZHUFU,  // the mystery scroll
  SE_SHOOT_ROPE,
  SE_U_LEVEL_UP,
  SE_YINYUEOFF,        // sound off
  SE_YINYUEON,         // sound on
  SE_ZANTING_READYGO,  // the countdown after a pause
  SE_ZUANSHIXIAOHAO,   // diamonds are spent
  SE_COUNT
};

// Loops the track; asking again for the same one lets it play on. With the music switched off the
// track is only remembered.
void playBGM(BGMList track);
void stopBGM();

// Plays the effect, unless it has started within the last 100 ms.
void playSE(SEList effect);

// Preloads every effect.
void initSound();

// Back to where the process starts: no track asked for, and no effect played. For tests, which
// share one process.
void startAfresh();

// Flips the switch for both music and effects, and answers whether it is now on.
bool changeSoundState();

// The mixer runs by itself, so sound needs no frame step.
inline void run(float /*dt*/) {}

}  // namespace sound
