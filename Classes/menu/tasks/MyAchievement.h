#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "menu/shared/SubScreen.h"
#include "menu/tasks/AchievementRules.h"
#include "menu/tasks/TaskList.h"

// The list of achievements, as an overlay of the main menu. It pays for each level reached.
class MyAchievement : public SubScreen {
 public:
  using AchievementData = achievements::AchievementData;

  static constexpr auto& ACHIEVEMENT_TYPE_COUNT = ::ACHIEVEMENT_TYPE_COUNT;
  static constexpr auto& ACHIEVEMENT_IS_ACCUMULATE = ::ACHIEVEMENT_IS_ACCUMULATE;
  static constexpr auto& ACHIEVEMENT_VALUE = ::ACHIEVEMENT_VALUE;
  static constexpr auto& ACHIEVEMENT_REWARD = ::ACHIEVEMENT_REWARD;
  static constexpr auto& ACHIEVEMENT_NAME = ::ACHIEVEMENT_NAME;

  static MyAchievement* create() { return engine::create<MyAchievement>(); }

  bool init() override;
  void reinit(int menuType, std::function<void()> callback) override;
  void update(float dt) override;

 private:
  void reloadDatas();
  void claim(const AchievementData& entry);

  TaskList _list;
  std::optional<int> _claimRow;  // an index into `_datas`
  std::vector<AchievementData> _datas;
  engine::ui::Layout _ui;
};
