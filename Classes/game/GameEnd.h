#pragma once

#include <optional>

#include "core/VqCounter.h"
#include "engine/scene/Scene.h"
#include "game/result/ResultView.h"
#include "game/result/RunResult.h"

// The result scene: it counts the tallies up one after another, then lets off fireworks until the
// player leaves. It commits the run on its first frame, so one that is never shown changes nothing.
class GameEnd : public engine::Scene {
 public:
  using EndParameters = ::EndParameters;

  static GameEnd* create(const EndParameters& record, e_gameMode mode);
  virtual bool init(const EndParameters& record, e_gameMode mode);

  void update(float dt) override;

 private:
  // In the order in which they are gone through.
  enum class State {
    CountDistance,
    RestAfterDistance,
    CountPoints,
    RestAfterPoints,
    ShowWinnings,
    RestAfterWinnings,
    AddBonuses,
    PopBonuses,
    RestAfterBonuses,
    CheckRecord,
    StampRecord,
    Final
  };

  void stepPresentation();
  void nextState();
  void countDistance();
  void countPoints();
  std::optional<int> countUpTo(int total, float threshold);
  void showScoreSoFar(int metres, int points) const;
  void addBonuses(float panelScale) const;
  void popBonuses();
  void stampRecord();
  void finalParameters();
  void letOffFireworks(float dt);
  void addFireworks(engine::Vec2 position);
  void initShowRankUp();

  void onResultBack();
  void onResultSkip();
  void onResultMenu() const;

  RunResult _run;
  ResultView _view;
  bool _committed = false;
  RunResult::Verdict _verdict;
  State _state = State::CountDistance;
  float _stateTime = 0;  // in the final state, the countdown to the next firework
  std::optional<vq::VqCounter> _counter;
  bool _skipRequested = false;

  // In the competition: the rival who has been overtaken.
  bool _rankUpPending = false;
  bool _showRankUp = false;
  PlayerData _rival;
  int _rivalIndex = -1;
};
