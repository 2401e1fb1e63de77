/*
 * Turns a call made every frame into an occasional congratulation on the running scene. `run`
 * first lets a banner already showing finish, then compares the clock with a deadline held in one
 * variable of this unit; once that has passed it picks a random leaderboard row and a random
 * top-grade piece. The player's own finds skip the timer and go straight to the shared banner
 * code.
 */
#include "core/notice.h"

#include <vector>

#include "core/MyKTPlay.h"
#include "core/gamemenu.h"
#include "data/Equipment.h"
#include "data/LocalTime.h"
#include "data/Random.h"
#include "engine/scene/Director.h"

namespace notice {
namespace {

constexpr int BANNER_Z = 1'000'000;

// Marks that no deadline is set, so the first `run` plans one instead of announcing at once.
constexpr int64_t UNPLANNED = -1;
constexpr int64_t LEAST_GAP_SECONDS = 180;
constexpr int MOST_EXTRA_GAP_SECONDS = 120;  // by chance, on top of the least gap

int64_t nextNoticeTime = UNPLANNED;

void planNextNotice() {
  nextNoticeTime = getLocalTime() + LEAST_GAP_SECONDS + randomInt(MOST_EXTRA_GAP_SECONDS);
}

void congratulate(const std::string& player, int equip) {
  engine::Scene* scene = engine::Director::get().getRunningScene();
  // `getScene` detaches the one banner from its parent, so a new notice takes over from one still
  // scrolling.
  auto* banner = dynamic_cast<Banner*>(gamemenu::getScene(gamemenu::MENU_NOTICE));
  if (!scene || !banner) return;
  banner->setString("恭喜！" + player + "获得了（黄金级）装备" + EQUIP_NAME[equip] + "！");
  scene->addChild(banner, BANNER_Z, "sysNotice");
}

std::vector<const PlayerData*> rivals() {
  const MyKTPlay& ranking = *MyKTPlay::_instance;
  std::vector<const PlayerData*> rows;
  for (int row = 0; row < ranking.boardCount; ++row) {
    // Ranks count from 1 and rows from 0: own rank 4 leaves out row 3.
    if (row + 1 != ranking.own.rank) rows.push_back(&ranking.board[row]);
  }
  return rows;
}

int randomTopGradeEquip() {
  std::vector<int> candidates;
  for (int equip = 0; equip < EQUIP_COUNT; ++equip) {
    if (EQUIP_GRADE[equip] == GRADE_TOP) candidates.push_back(equip);
  }
  return randomElement(candidates);
}

}  // namespace

void run() {
  if (auto* banner = dynamic_cast<Banner*>(gamemenu::findScene(gamemenu::MENU_NOTICE))) {
    banner->checkEnd();
  }
  if (nextNoticeTime == UNPLANNED) planNextNotice();
  if (getLocalTime() <= nextNoticeTime) return;
  // Planned before the rows are looked at, so an empty leaderboard waits a whole gap instead of
  // trying again every frame.
  planNextNotice();

  const auto candidates = rivals();
  if (candidates.empty()) return;
  const PlayerData* rival = randomElement(candidates);
  congratulate(rival->name, randomTopGradeEquip());
}

void startAfresh() {
  nextNoticeTime = UNPLANNED;
}

void announceOwnEquip(int equip) {
  congratulate(MyKTPlay::_instance->own.name, equip);
}

}  // namespace notice
