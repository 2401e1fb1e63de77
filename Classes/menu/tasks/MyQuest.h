#pragma once

#include <functional>
#include <optional>

#include "data/Quests.h"
#include "menu/shared/SubScreen.h"
#include "menu/tasks/TaskList.h"

// The day's six tasks, as an overlay of the main menu. It pays for those that are done, and leads
// to where the others can be advanced.
class MyQuest : public SubScreen {
 public:
  static constexpr auto& QUEST_PROPERTY = ::QUEST_PROPERTY;
  static constexpr auto& QUEST_DESCRIPTION = ::QUEST_DESCRIPTION;

  static MyQuest* create() { return engine::create<MyQuest>(); }

  bool init() override;
  void reinit(int menuType, std::function<void()> callback) override;
  void update(float dt) override;

 private:
  void reloadTask();
  void claim(int slot);
  void go(int slot);
  void open(QuestGoTo destination);

  TaskList _list;
  std::optional<int> _claimRow;
  std::optional<int> _goRow;
};
