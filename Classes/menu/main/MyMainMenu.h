#pragma once

#include "core/Portraits.h"
#include "core/gamemenu.h"
#include "menu/main/CompetitionRewards.h"
#include "menu/main/Leaderboard.h"
#include "menu/main/ModeChoice.h"
#include "menu/main/ReadyPanel.h"
#include "menu/main/StartAnimation.h"
#include "menu/shared/NicknamePrompt.h"

// The hub of the game, from which runs start and every other screen opens. It shows the mode
// choice, the ready panel or the leaderboard, and moves between them one transition at a time.
class MyMainMenu : public vq::VqScene {
 public:
  using e_gameMode = ::e_gameMode;

  static constexpr int BONUS_MODE_TIME = ::BONUS_MODE_TIME;
  static constexpr int BONUS_MODE_TIME_SKILL_ADDITION = ::BONUS_MODE_TIME_SKILL_ADDITION;

  static MyMainMenu* create() { return engine::create<MyMainMenu>(); }

  static engine::Sprite* getHead(int type, int kind) { return ::getHead(HeadType{type}, kind); }

  bool init() override;

  // The numbers from `MENU_MAIN_READY_CLASSIC` on open a mode's panel. It never hands back.
  void reinit(int menuType, std::function<void()> callback) override;

  void update(float dt) override;

  // The back key asks to exit, whatever is open.
  bool reservesKey(std::string_view key) const override { return key == engine::keys::BACK; }

 private:
  enum class Transition { None, ShowReady, CloseReady, ShowTop, CloseTop, Start };

  void bindNavigation();
  std::function<void()> handBack();
  void openOverlay(gamemenu::MenuType type);

  // What an earlier visit left open or moved.
  void closePanels();
  void resetHub();
  void choosePreset(int menuType);
  void chooseMode(e_gameMode mode);
  void offerHelp();
  void start();
  void goBack();

  bool leaveForDailyAwards();
  void promptIfIdle();

  void request(Transition transition);
  void runTransition(float dt);
  void beginTransition();
  bool stepTransition();

  mainmenu::Hub _hub{*this};
  mainmenu::ModeChoice _modes{_hub};
  mainmenu::ReadyPanel _readyPanel{_hub, _modes};
  mainmenu::Leaderboard _leaderboard{_hub, _modes};
  mainmenu::CompetitionRewards _rewards{_hub};
  mainmenu::StartAnimation _startAnimation{_hub};
  NicknamePrompt _nickname;

  e_gameMode _gameMode = MODE_CLASSIC;
  Transition _transition = Transition::None;
  bool _isTransitionPending = false;  // it begins with the next frame
  float _tweenTime = 0;
  float _shownTime = 0;
};
