#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

// One row of the leaderboard.
struct PlayerData {
  static constexpr int NO_ID = -1;

  int id = NO_ID;  // also picks the avatar
  int rank = 0;    // from 1; 0 when not ranked
  int score = 0;
  std::string name{};
  int heroIndex = 0;
  int heroLevel = 0;
  int petIndex = 0;
  int petLevel = 0;

  bool operator==(const PlayerData&) const = default;
};

// The bridge to a ranking service: the day's board, and the requests that screens raise.
//
// No service stands behind it, so every request times out and the board stays empty. Two detached
// threads watch the requests; they touch only the atomic fields, and the own id atomically, of an
// instance that is never destroyed, so they neither hold up the exit nor trip over it.
class MyKTPlay {
 public:
  static constexpr int BOARD_SIZE = 100;
  static constexpr int NO_RANK = -1;

  // There from the start of the process.
  static MyKTPlay* const _instance;

  // Starts the threads, once in a process: a game that is launched again finds them running.
  static void init();

  // Answers true once for each time that the service asks for a nickname.
  static bool isNeedSetNickname();
  static int getLastWeekRank();

  // Forgets the day's results.
  static void resetAll();

  // Back to where the process starts: no board, no own row, nothing asked of the service. The
  // threads go on. For tests, which share one process.
  static void startAfresh();

  // No service will answer, so the own row takes a higher score at once, and the save keeps it
  // for the rest of the day. Main thread only.
  void submitScore(int score);

  // The day's own score from the save, at start, when the save holds one of this day.
  static void recallOwnScore();
  void submitNickname(std::string nickname);

  // The service's own operations.
  void send();
  void login() {}
  void reloadKTData() {}
  void showRedemption() {}

  // Makes a row the player's own, not yet ranked.
  void setDefaultData(PlayerData& row) const;

  // Makes a row the player's own. The request thread reads its id meanwhile.
  void setOwn(const PlayerData& row);

  // What the player's own row shows for a name, which the service may not have given yet.
  std::string ownName() const { return own.name.empty() ? "我" : own.name; }

  // Gives a rival, whose row comes without them, a hero and a pet that suit the score and rank.
  void setHeroLv(PlayerData& row) const;

  // One pass of the request thread. Answers how long it is to rest beyond its usual second.
  std::chrono::seconds serveRequests();

  PlayerData own{.id = 0};
  std::array<PlayerData, BOARD_SIZE> board;  // in rank order
  int boardCount = 0;

  std::atomic<bool> needSetNickname = false;
  std::atomic<bool> sending = false;
  std::atomic<int64_t> sendTimeMs = 0;
  std::atomic<int> timeouts = 0;
  std::atomic<bool> requestLogin = false;
  std::atomic<bool> requestNickname = false;
  std::atomic<bool> requestScore = false;
  std::atomic<bool> requestReload = false;
  std::atomic<bool> requestRefresh = false;
  std::string newNickname;
  std::atomic<int> pendingScore = 0;
  std::atomic<int> lastWeekRank = NO_RANK;

 private:
  void sendNextRequest();
};
