#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "menu/shared/SubScreen.h"

// The one popup that shows what the player has just obtained: rows of framed icons, or one large
// picture, under fireworks.
class MyReward : public SubScreen {
 public:
  static MyReward* create() { return engine::create<MyReward>(); }

  // Lays the popup over a screen. The caller fills it; `back` runs when the player closes it.
  static MyReward* showOver(engine::Node* screen, std::function<void()> back = {});

  bool init() override;
  void reinit(int menuType, std::function<void()> callback) override;
  void update(float dt) override;

  // The first reward of a batch passes `clear`, since the popup keeps what it last showed.
  void addReward(std::string_view text, engine::Node* icon, bool topGrade, bool clear);

  // A frame of "ui/draw_kuang.json" that the caller has filled.
  void addReward(engine::ui::Widget* frame, bool clear);

  // A picture alone, such as that of a new hero.
  void addReward(engine::Sprite* picture);

  void cleanReward();

 private:
  engine::Handle<engine::ui::Widget> takeFrame();
  void sortReward();

  std::vector<engine::Handle<engine::ui::Widget>> _shown;
  std::vector<engine::Handle<engine::ui::Widget>> _pool;
  engine::ui::Layout _ui;
  float _fireworksDelay = 0;
};
