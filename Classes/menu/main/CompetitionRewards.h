#pragma once

#include "menu/main/Hub.h"

namespace mainmenu {

// The panel of the day's three goals, and the popup for last week's rank.
class CompetitionRewards {
 public:
  explicit CompetitionRewards(Hub& hub) : _hub(hub) {}

  void build();
  void hide();

  // Opens the panel, if that was asked for since the last frame.
  void serveRequest();

  // Pays last week's rank, once it is known and if it is still due.
  void payWeeklyRank();

 private:
  void showCompetitionReward();
  void claim(int tier);

  Hub& _hub;
  bool _pendingCompetitionReward = false;
};

}  // namespace mainmenu
