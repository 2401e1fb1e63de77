/*
 * Checks the online ranking without a server: how requests expire and pause, what is made up for
 * rivals, and how its threads behave when the process ends or the game starts again. Time is
 * advanced by hand, and the cases with threads run in a child process.
 */
#include <climits>
#include <filesystem>

#include "core/MyKTPlay.h"
#include "tests/support/Save.h"

namespace {

using namespace std::chrono_literals;
using RankingTest = SaveTest;

TEST_F(RankingTest, RequestsTimeOutAndBackOffAfterFive) {
  MyKTPlay ranking;  // of its own, which the threads of a game launched before leave alone
  ranking.serveRequests();
  EXPECT_FALSE(ranking.sending);

  ranking.submitScore(5);
  for (int attempt = 0; attempt < 5; ++attempt) {
    // The call sends the request. It is still pending after 30 seconds and given up after 31, and
    // five such rounds fill the count.
    EXPECT_EQ(ranking.serveRequests(), 0s);
    pass(30s);
    ranking.serveRequests();
    EXPECT_TRUE(ranking.sending);
    pass(1s);
    ranking.serveRequests();
    EXPECT_FALSE(ranking.sending);
  }
  // The sixth call sends nothing and answers how long to wait. The one after it tries again.
  EXPECT_EQ(ranking.serveRequests(), 600s);
  EXPECT_EQ(ranking.serveRequests(), 0s);
  EXPECT_TRUE(ranking.sending);
}

TEST_F(RankingTest, RivalsGetAHeroAndAPetFromTheirScore) {
  const auto rival = [](int id, int rank, int score) {
    PlayerData row{.id = id, .rank = rank, .score = score};
    MyKTPlay::_instance->setHeroLv(row);
    return std::array{row.heroIndex, row.heroLevel, row.petIndex, row.petLevel};
  };
  EXPECT_EQ(rival(1, 1, 10), (std::array{0, 0, 6, 0}));
  EXPECT_EQ(rival(1, 3, 5000), (std::array{1, 13, 3, 9}));
  EXPECT_EQ(rival(-1, 3, 5000), (std::array{0, 0, 0, 0}));
  // The largest score must not overflow on its way to a level.
  EXPECT_GE(rival(1, 1, INT_MAX)[1], 29);
}

TEST_F(RankingTest, TheThreadsLetTheProcessExit) {
  EXPECT_EXIT((MyKTPlay::init(), std::exit(0)), testing::ExitedWithCode(0), "");
}

TEST_F(RankingTest, AGameLaunchedAgainStartsNoMoreThreads) {
  const auto threads = [] {
    // Linux keeps one entry in this folder for each thread of the process.
    return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                 std::filesystem::directory_iterator());
  };
  const auto launchTwice = [&] {
    MyKTPlay::init();
    const auto afterFirst = threads();
    MyKTPlay::init();
    // The child process can report to the test only through its exit code.
    std::exit(threads() == afterFirst ? EXIT_SUCCESS : EXIT_FAILURE);
  };
  EXPECT_EXIT(launchTwice(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
