/*
 * Checks that the key-value store keeps its values through reopening, a sudden kill, damage and a
 * full disk. The store is global state behind free functions, so the fixture closes it after each
 * test, and a second open() stands for a restart of the program. Writes stay out of the main file
 * until a checkpoint, which is tested by comparing the file's bytes.
 */
#include "engine/base/Store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "engine/base/Files.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
namespace store = engine::store;
using store::Opening;
using testing::HasSubstr;

class StoreTest : public testing::Test {
 protected:
  // Runs before the member folder is destroyed, so the store is closed by the time its folder
  // goes.
  ~StoreTest() override { store::close(); }

  Opening::Outcome open() { return store::open(folder.path()).outcome; }

  // Runs the body in a process that has opened the store, and that kills itself at some point.
  void runAndDie(const std::function<void()>& body) {
    // The parent lets go of the store before the fork, so the two processes never share an open
    // one. It stays closed here, and the test has to open it again afterwards.
    store::close();
    const pid_t child = fork();
    if (child == 0) {
      open();
      body();
      // Reached when the body did not kill the process, which makes the assertion below fail.
      // Unlike exit(), it skips the exit handlers inherited from the parent.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

  TempFolder folder;
  const fs::path file = folder.path() / "progress.db";
};

TEST_F(StoreTest, KeepsTypedValuesAndFallsBackOnOthers) {
  ASSERT_EQ(open(), Opening::Opened);
  // The smallest int, written this way because 2147483648 itself does not fit an int.
  store::setInt("gold", -2147483647 - 1);
  store::setBool("isBGM", false);
  store::setString("name", "忍者'; --");
  store::setString("empty", "");
  // One more than the largest int, so getInt() gives the fallback and not a wrapped number.
  store::setString("huge", "2147483648");

  ASSERT_EQ(open(), Opening::Opened);
  EXPECT_EQ(store::getInt("gold"), -2147483647 - 1);
  EXPECT_FALSE(store::getBool("isBGM", true));
  EXPECT_EQ(store::getString("name"), "忍者'; --");
  EXPECT_EQ(store::getString("empty", "fallback"), "");
  for (const char* key : {"missing", "name", "empty", "huge"}) {
    EXPECT_EQ(store::getInt(key, 7), 7) << key;
    EXPECT_TRUE(store::getBool(key, true)) << key;
  }
}

TEST_F(StoreTest, AKillKeepsEveryFinishedWriteAndNoHalfOfATransaction) {
  runAndDie([] {
    store::setInt("alone", 1);
    store::checkpoint();
    {
      const store::Transaction finished;
      store::setInt("together", 2);
    }
    // Still open when the kill comes, so nothing since its start may survive: not the 3, nor the
    // value written under inner, whose end commits nothing on its own. The checkpoint inside it
    // must not commit either.
    const store::Transaction outer;
    store::setInt("alone", 3);
    {
      const store::Transaction inner;
      store::setInt("nested", 4);
    }
    store::checkpoint();
    raise(SIGKILL);
  });

  ASSERT_EQ(open(), Opening::Opened);
  EXPECT_EQ(store::getInt("alone"), 1);
  EXPECT_EQ(store::getInt("together"), 2);
  EXPECT_FALSE(store::contains("nested"));
}

TEST_F(StoreTest, OnlyACheckpointTouchesTheMainFile) {
  open();
  store::checkpoint();
  const std::string before = engine::readAsset(file.string());
  for (int gold = 0; gold < 3000; ++gold) store::setInt("gold", gold);
  EXPECT_EQ(engine::readAsset(file.string()), before);

  store::checkpoint();
  EXPECT_THAT(engine::readAsset(file.string()), HasSubstr("gold2999"));
}

TEST_F(StoreTest, MovesEachUnreadableFileAsideUntouched) {
  open();
  for (int key = 0; key < 300; ++key) store::setInt("key" + std::to_string(key), key);
  store::close();
  const std::string sound = engine::readAsset(file.string());
  // The first is no database at all, the second is cut in half, and the third keeps its length but
  // has 600 bytes overwritten from offset 2048.
  const std::vector<std::string> damaged{"not a database, but a letter to a friend",
                                         sound.substr(0, sound.size() / 2),
                                         std::string(sound).replace(2048, 600, 600, '\xff')};

  std::vector<fs::path> places;
  for (const std::string& bytes : damaged) {
    folder.write("progress.db", bytes);
    const Opening opening = store::open(folder.path());
    ASSERT_EQ(opening.outcome, Opening::Replaced);
    EXPECT_THAT(opening.message, HasSubstr(opening.movedTo.string()));
    EXPECT_FALSE(store::contains("key0"));
    places.push_back(opening.movedTo);

    store::setInt("gold", 5);
    EXPECT_EQ(open(), Opening::Opened);
    EXPECT_EQ(store::getInt("gold"), 5);
    store::close();
  }
  // Compared after the last round, so that a file moved later would be caught overwriting an
  // earlier one.
  for (size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(engine::readAsset(places[i].string()), damaged[i]);
  }
}

TEST_F(StoreTest, RefusesAFolderThatCannotBeMade) {
  // A plain file stands where the parent folder should be, so no folder can be made inside it.
  const Opening opening = store::open(fs::path(folder.write("file", "")) / "save");
  EXPECT_EQ(opening.outcome, Opening::Failed);
  EXPECT_THAT(opening.message, HasSubstr("file/save"));
}

TEST_F(StoreTest, AFailedWriteIsLoggedOnceAndMadeUpForByTheNext) {
  open();
  LogCapture log;
  {
    const FullDisk disk;
    store::setInt("gold", 1);
    store::setInt("diamond", 2);
    EXPECT_TRUE(store::isFailing());
  }
  EXPECT_THAT(log.warnings, testing::ElementsAre(HasSubstr("cannot save")));
  EXPECT_EQ(store::getInt("gold"), 1);

  // This write also brings the two failed ones to disk: 1 + 2 + 3 = 6 after reopening.
  store::setInt("ticket", 3);
  EXPECT_FALSE(store::isFailing());
  open();
  EXPECT_EQ(store::getInt("gold") + store::getInt("diamond") + store::getInt("ticket"), 6);
}

}  // namespace
