#pragma once

#include <array>

#include "engine/ui/Layout.h"
#include "legacy/layers/FatherLayer.h"
#include "legacy/sprites/Body.h"
#include "legacy/sprites/Gold.h"

namespace legacy {

// The game: for 99 seconds gold and bombs fall, and the player moves a catcher under them.
class GameUI : public FatherLayer {
 public:
  enum Tag { DEFEND_MARK = 5, SCORE_TEXT = 10, FIRST_COUNT_TEXT, TIME_BAR = 18 };

  static GameUI* createLayer(bool dim, bool hasLayout, std::string_view file);

  // The game layer on stage, or null.
  static GameUI* getGameUI() { return shareGameUI; }

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void PauseGame() override;

  void onTouch(engine::TouchPhase phase, const engine::Touch& touch) override;
  void onKeyPressed(std::string_view key) override;
  void onKeyReleased(std::string_view key) override;
  void addButtonListener(Widget* sender, engine::TouchPhase phase) override;
  void addImageListener(Widget* sender, engine::TouchPhase phase) override;
  void addOtherListener(Widget* sender, engine::TouchPhase phase) override;

  void addGold(Gold* piece);

  // Shakes the layer, unless it is shaking already.
  void rockEff();

  Body* body() const { return _body; }
  Node* defendMark() const { return _defendMark; }
  const std::vector<engine::Handle<Gold>>& golds() const { return _golds; }
  int score() const { return _score; }
  float timeLeft() const { return _timeLeft; }

 private:
  static constexpr float TOTAL_TIME = 99;
  static constexpr int ALL_COUNTS = -1;

  void initData();
  void initDefend();
  void addPauseButton();

  void upOther(float dt);
  void countSecond();
  void endGame();
  float upTimeShow() const { return _timeLeft * 100 / TOTAL_TIME; }

  void createGold(float dt);

  void upGoldList(float dt);
  void onCaught(Gold& piece);
  void explode(const Gold& bomb);
  void award(const Gold& piece);
  void upGoldCount(int index);
  void startDefend();

  void rockEnd() { _isRocking = false; }

  static inline GameUI* shareGameUI = nullptr;

  engine::ui::Layout _layout;
  engine::Handle<Body> _body;
  engine::Handle<Node> _defendMark;
  std::vector<engine::Handle<Gold>> _golds;  // in order of creation
  float _timeLeft = TOTAL_TIME;              // whole seconds
  float _secondTimer = 0;
  int _score = 0;
  float _spawnTimer = 0;
  float _spawnInterval = 0.5f;
  float _comboTimer = 0;
  int _combo = 0;
  bool _isRocking = false;
  std::array<int, 3> _counts{};  // toward the next shield: ten-, five- and one-point gold
};

}  // namespace legacy
