/*
 * Screens raise request flags, and a detached thread polls them about once a second and turns them
 * into requests, one at a time. `sending` marks the one in flight and `sendTimeMs` its start, from
 * which a later pass tells a timeout. A second thread raises the reload and refresh flags every
 * ten minutes. Scores and nicknames are stored first and flagged afterwards, and the day's own
 * score also goes to the save.
 */
#include "core/MyKTPlay.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>

#include "data/GameLog.h"
#include "data/LocalTime.h"
#include "data/SaveData.h"
#include "engine/base/Store.h"

using namespace std::chrono_literals;

namespace {

constexpr auto REFRESH_INTERVAL = 600s;
constexpr auto REQUEST_INTERVAL = 1s;
constexpr auto BACK_OFF = 600s;
constexpr int64_t TIMEOUT_MILLIS = 30'000;
constexpr int TIMEOUTS_BEFORE_BACK_OFF = 5;

// Plain bytes have no destructor, so the instance in them outlasts the threads.
alignas(MyKTPlay) std::byte instanceStorage[sizeof(MyKTPlay)];

[[noreturn]] void rankRefreshTimer() {
  while (true) {
    std::this_thread::sleep_for(REFRESH_INTERVAL);
    MyKTPlay::_instance->requestReload = true;
    MyKTPlay::_instance->requestRefresh = true;
  }
}

[[noreturn]] void rankRequestLoop() {
  while (true) {
    std::this_thread::sleep_for(REQUEST_INTERVAL);
    std::this_thread::sleep_for(MyKTPlay::_instance->serveRequests());
  }
}

}  // namespace

MyKTPlay* const MyKTPlay::_instance =
    std::construct_at(reinterpret_cast<MyKTPlay*>(instanceStorage));

void MyKTPlay::init() {
  static std::once_flag started;
  std::call_once(started, [] {
    std::thread(rankRefreshTimer).detach();
    std::thread(rankRequestLoop).detach();
  });
}

bool MyKTPlay::isNeedSetNickname() {
  // Reads and clears in one step, so a request raised between the two cannot be lost.
  return _instance->needSetNickname.exchange(false);
}

int MyKTPlay::getLastWeekRank() {
  return _instance->lastWeekRank;
}

// Only the ids of the board's rows are cleared, which marks them as empty. The own row keeps its
// id and name.
void MyKTPlay::resetAll() {
  _instance->lastWeekRank = NO_RANK;
  _instance->own.rank = 0;
  _instance->own.score = 0;
  for (PlayerData& row : _instance->board) row.id = PlayerData::NO_ID;
}

void MyKTPlay::startAfresh() {
  // A default-built instance supplies the starting values, so they stay written in one place, the
  // class itself.
  const MyKTPlay fresh;
  MyKTPlay& ranking = *_instance;
  ranking.setOwn(fresh.own);
  ranking.board = fresh.board;
  ranking.boardCount = fresh.boardCount;
  ranking.newNickname = fresh.newNickname;
  // Atomics cannot be copied, so the instance cannot be assigned as a whole. A new atomic field
  // has to join one of these lists or get a line of its own.
  for (const auto flag : {&MyKTPlay::needSetNickname, &MyKTPlay::sending, &MyKTPlay::requestLogin,
                          &MyKTPlay::requestNickname, &MyKTPlay::requestScore,
                          &MyKTPlay::requestReload, &MyKTPlay::requestRefresh}) {
    ranking.*flag = (fresh.*flag).load();
  }
  for (const auto count : {&MyKTPlay::timeouts, &MyKTPlay::pendingScore, &MyKTPlay::lastWeekRank}) {
    ranking.*count = (fresh.*count).load();
  }
  ranking.sendTimeMs = fresh.sendTimeMs.load();
}

void MyKTPlay::setOwn(const PlayerData& row) {
  std::atomic_ref(own.id).store(row.id);
  // A field added to the row stops this from building until it is copied here too.
  auto& [id, rank, score, name, heroIndex, heroLevel, petIndex, petLevel] = own;
  std::tie(rank, score, name, heroIndex, heroLevel, petIndex, petLevel) = std::tie(
      row.rank, row.score, row.name, row.heroIndex, row.heroLevel, row.petIndex, row.petLevel);
}

// The own row and the save keep the best score, while the request carries the latest. With 500 on
// the row, a score of 300 saves 500 and leaves 300 pending.
void MyKTPlay::submitScore(int score) {
  own.score = std::max(own.score, score);
  // Score and day belong together: `recallOwnScore` trusts the score only when the day beside it
  // is today.
  const engine::store::Transaction together;
  SaveData::setCompetitionScore(own.score);
  SaveData::setCompetitionDay(SaveData::_today);
  pendingScore = score;
  requestScore = true;
}

void MyKTPlay::recallOwnScore() {
  if (SaveData::_competitionDay != getLocalDay()) return;
  _instance->own.score = std::max(_instance->own.score, SaveData::_competitionScore);
}

void MyKTPlay::submitNickname(std::string nickname) {
  newNickname = std::move(nickname);
  requestNickname = true;
}

void MyKTPlay::send() {
  // The time is set before the flag. The other way round, a pass in between would measure the new
  // request from the old start and could time it out at once.
  sendTimeMs = getNowMillis();
  sending = true;
}

void MyKTPlay::setDefaultData(PlayerData& row) const {
  row.id = SaveData::_antID;
  row.rank = 0;
  row.score = 0;
  row.name = SaveData::_antName;
}

// An unanswered request is given up on the first pass more than 30 seconds after its start, and
// the next pass may send again. Once five have timed out, a pass sends nothing, sets the count
// back to zero and asks for ten minutes of rest.
std::chrono::seconds MyKTPlay::serveRequests() {
  if (timeouts >= TIMEOUTS_BEFORE_BACK_OFF) {
    gameLog.debug("kt炸了。。。");
    timeouts = 0;
    return BACK_OFF;
  }
  if (!sending) {
    sendNextRequest();
  } else if (getNowMillis() - sendTimeMs > TIMEOUT_MILLIS) {
    gameLog.debug("kt发送超时");
    sending = false;
    ++timeouts;
  }
  return 0s;
}

// The order of the branches is the priority: login, then nickname or score, then reload, then
// refresh. The flags are left as they are, so a request that timed out goes out again while its
// flag is up.
void MyKTPlay::sendNextRequest() {
  if (std::atomic_ref(own.id) < 0 || requestLogin) {
    send();
    login();
  } else if (requestNickname || requestScore) {
    send();
  } else if (requestReload) {
    send();
    reloadKTData();
  } else if (requestRefresh) {
    send();
  }
}
