/*
 * Pins down the exact text of the saved record and how DB copes with damaged, short or unreachable
 * ones. Fields end with "|", rows with "?" and sections with "!". The fixture opens a store in a
 * temporary folder on a fixed day. Its helpers destroy the DB singleton, so that the next
 * getInstance() has to load the record again.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/base/Store.h"
#include "legacy/storage/DB.h"
#include "legacy/storage/LocalStorage.h"
#include "tests/support/Environment.h"
#include "tests/support/TempFolder.h"

namespace legacy {
namespace {

using testing::ElementsAre;

// The recursion ends only at 0, so times must not be negative.
std::string repeated(const std::string& text, int times) {
  return times == 0 ? "" : text + repeated(text, times - 1);
}

struct LegacyStorageTest : testing::Test {
  LegacyStorageTest() {
    setDayOfMonth(21);
    engine::store::open(folder.path());
  }
  ~LegacyStorageTest() override {
    DB::getInstance()->destory();
    engine::store::close();
  }

  // The wall clock counts from 1 January 1970, so day 21 is 20 days after its start.
  static void setDayOfMonth(int day) { engine::setWallClock(std::chrono::days(day - 1)); }

  static DB& reloaded() {
    DB::getInstance()->destory();
    return *DB::getInstance();
  }

  // The old DB must go before the text is written, and the new one may come only afterwards, since
  // it reads the record as it is created.
  static DB& loadedFrom(const std::string& stored) {
    DB::getInstance()->destory();
    LocalStorage::getInstance()->localStorageInit();
    LocalStorage::getInstance()->localStorageSetItem("GameData", stored);
    return *DB::getInstance();
  }

  static std::string stored() {
    DB::getInstance()->saveDB();
    return LocalStorage::getInstance()->localStorageGetItem("GameData").value_or("nothing");
  }

  // In a zone west of Greenwich, midnight UTC would still fall on the day before.
  const EnvironmentVariable zone{"TZ", "UTC"};
  TempFolder folder;
};

const std::string ZERO_ROWS = repeated(repeated("0|", 10) + "?", 2) + "!";
const std::string FRESH_GUNS = repeated("1|1|1|0|0|?", 2) + repeated("0|0|0|0|0|?", 10) + "!";

TEST_F(LegacyStorageTest, AFreshRecordHasTheExactForm) {
  EXPECT_EQ(stored(), "0|0|0|100|0|0|0|21|0|!" + ZERO_ROWS + "0|0|!0|0|!" + FRESH_GUNS);
  DB::getInstance()->deleteItem("GameData");
  EXPECT_EQ(LocalStorage::getInstance()->localStorageGetItem("GameData"), std::nullopt);
}

TEST_F(LegacyStorageTest, EveryFieldSurvivesARestart) {
  // The large negative number does not fit in 32 bits, and the first of the two texts is empty.
  // Both must come back unchanged.
  const std::string record =
      "-7|8|0|1|0|0|0|21|0|!" + ZERO_ROWS + "-9000000000|5|!|猫|!" + FRESH_GUNS;
  DB& before = loadedFrom(record);
  EXPECT_EQ(stored(), record);
  before.setIntArrData(SECOND_ROW, 9, -3);
  before.setGunInfo(11, {1, 2, 3, 4, 5});

  // No saveDB call stands between the changes and this reload, so they have to reach the store
  // without one.
  const DB& after = reloaded();
  EXPECT_EQ(after.getIntArrayData(SECOND_ROW).back(), -3);
  EXPECT_THAT(after.getGunInfo(11), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(after.getGunInfo(10), testing::Each(0));
}

TEST_F(LegacyStorageTest, WhatARecordLacksTakesItsDefaultAndLongTextsAreCut) {
  // The unreadable x becomes 0 and the missing fields take their defaults, such as 100 and today's
  // 21. The row keeps its leading 1, so substr(2) drops the "0|" it replaces. The long text is cut
  // from 20 characters to 16, counted in characters and not in bytes.
  loadedFrom("5|x|!1|?!!" + repeated("猫", 20) + "|");
  EXPECT_EQ(stored(), "5|0|0|100|0|0|0|21|0|!1|" + ZERO_ROWS.substr(2) + "0|0|!" +
                          repeated("猫", 16) + "|0|!" + FRESH_GUNS);
}

TEST_F(LegacyStorageTest, RefusesSeparatorsAndIndexesOutOfRange) {
  const std::string before = stored();
  DB& record = *DB::getInstance();
  // A "?" inside a text would be read back as the end of a row. The indexes below lie one past the
  // end, or one before the start, and the final comparison shows that a refused call changes
  // nothing.
  EXPECT_FALSE(record.setCharData(FIRST_TEXT, "what?"));
  EXPECT_FALSE(record.setCharData(gamechardata{2}, "a"));
  EXPECT_FALSE(record.setIntData(gameintdata{9}, 1));
  EXPECT_FALSE(record.setIntArrData(FIRST_ROW, 10, 1));
  EXPECT_FALSE(record.setGunInfo(-1, 0, 1));
  EXPECT_TRUE(record.getGunInfo(12).empty());
  EXPECT_EQ(stored(), before);
}

TEST_F(LegacyStorageTest, TheDailyCounterRestartsTwoDaysAfterItsDay) {
  // The record holds a counter of 4 for day 5. Day 6 keeps it, and so does day 1, where the month
  // has turned. Day 7 is two days on and starts again at 0.
  for (const auto& [today, counter] : {std::pair{6, 4}, {1, 4}, {7, 0}}) {
    setDayOfMonth(today);
    EXPECT_EQ(loadedFrom("0|0|0|0|0|0|4|0|5|!").getIntData(DAILY_COUNTER), counter) << today;
  }
}

TEST_F(LegacyStorageTest, PlaysOnWithAFreshRecordWhenTheDatabaseCannotBeOpened) {
  // A directory in the place of save.db cannot be opened as a database, so each storage step below
  // fails with its own message.
  std::filesystem::create_directory(folder.path() / "save.db");
  testing::internal::CaptureStdout();
  EXPECT_EQ(DB::getInstance()->getIntData(STARTING_STOCK), 100);
  DB::getInstance()->saveDB();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error in CREATE TABLE\nError initializing DB\nError in localStorage.getItem()\n"
            "Error in localStorage.setItem()\n");
}

}  // namespace
}  // namespace legacy
