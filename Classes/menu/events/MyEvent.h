#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "data/task.h"
#include "engine/ui/Layout.h"
#include "menu/shared/SubScreen.h"

// The events screen, pushed over the main menu: a list of tabs beside the panel of the chosen one.
// Each panel has its file in events/, and what it pays is ruled by events/EventRules.h.
class MyEvent : public SubScreen {
 public:
  // The numbers between have a widget but no event.
  enum Tab : int {
    NO_TAB = -1,
    TAB_GIFT = 0,
    TAB_EQUIP_BOX = 3,
    TAB_ONLINE_GIFT,
    TAB_HIGH_SCORE,
    TAB_GROWTH_TASK,
    TAB_REDEMPTION,  // never listed
    TAB_COUNT
  };

  static MyEvent* create() { return engine::create<MyEvent>(); }

  static bool isEventOpen(int tab);

  // Whether something waits to be claimed: on that tab, or on any.
  static bool isShowReceiveIcon(int tab);
  static bool isShowReceiveIcon();

  bool init() override;
  void reinit(int menuType, std::function<void()> callback) override;
  void update(float dt) override;

 private:
  static constexpr int NO_ACTION = -1;

  // `init` binds a panel's buttons, `reload` shows its state, and `run` is its every frame.
  struct Panel {
    Tab tab;
    std::string_view name;
    void (MyEvent::*init)();
    void (MyEvent::*reload)();
    void (MyEvent::*run)();
  };
  static const std::array<Panel, 5> PANELS;

  static const Panel* panelOf(int tab);
  engine::ui::Layout layoutOf(Tab tab) const;

  bool isBusy() const override { return _panelAction != NO_ACTION; }

  void initTabs();
  void reloadEvent();
  void reloadTabList();
  void reloadReceiveIcon();
  void hideAllWithoutIndex(Tab tab);

  // For a panel whose tab has just closed.
  void showFirstOpenTab() { reinit(0, _back); }

  void bindAction(engine::Node* button, int action);
  int takeAction();

  void initGift();
  void reloadGift();
  void runGift();

  void initEquipBox();
  void reloadEquipBox();
  void runEquipBox();

  void initOnlineGift();
  void reloadOnlineGift();
  void runOnlineGift();

  void initHighScore();
  void reloadHighScore();
  void runHighScore();

  void initGrowthTask();
  void reloadGrowthTask();
  void runGrowthTask();
  void claimGrowthTask(GrowKind task);
  void claimFinalGrowthReward();
  void goToGrowthTask(GrowKind task);

  int _currentPanel = NO_TAB;
  int _tabRequest = NO_TAB;
  int _panelAction = NO_ACTION;  // left by a button of the current panel, which gives it meaning
  std::array<engine::ui::Layout, TAB_COUNT> _tabs;
  engine::ui::Layout _ui;
};
