/*
 * Checks how a save is installed, loaded, migrated and written back, by laying raw values into the
 * store, running SaveData::init and comparing the static fields with the stored text. The store
 * and the fields outlive a single case, so a new case closes the store or runs init before it
 * relies on either. Snapshots taken before and after a load show whether it left the store alone.
 * The last test kills child processes part-way through init and requires the next start to end at
 * the same save as an undisturbed run.
 */
#include "data/SaveData.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <map>
#include <random>

#include "data/DailyCap.h"
#include "data/DataCompute.h"
#include "data/DataMgr1.h"
#include "data/Scrolls.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace store = engine::store;
using Snapshot = std::map<std::string, std::string>;
using testing::HasSubstr;
using testing::IsSupersetOf;

// SAVE_KEYS applies the macro it is given to its entries. This one turns the key into quoted text
// with a comma after it, so KEYS follows the table without a second list to maintain.
#define NAME_KEY(type, key, Key, fresh) #key,
const std::vector<std::string> KEYS = {SAVE_KEYS(NAME_KEY)};
#undef NAME_KEY

// A missing key is left out rather than stored as empty text, so two snapshots also differ when a
// key was added or lost. A key outside the table, such as count0, does not show up.
Snapshot stored() {
  Snapshot snapshot;
  for (const std::string& key : KEYS) {
    if (store::contains(key)) snapshot[key] = store::getString(key);
  }
  return snapshot;
}

// Goes straight to the store and leaves the SaveData fields as they were, so init has to run
// before a test looks at them.
void write(const std::map<std::string, int>& values) {
  for (const auto& [key, value] : values) store::setInt(key, value);
}

// Writes a handful of keys and leaves the rest absent, which lets a test tell a value set by a
// migration step from what a plain load gives for a missing key.
void writeOldSave(int version) {
  write({{"dataVersion", version},
         {"diamond", 500},
         {"gold", 7},
         {"playCount", 12},
         {"heroLV_00", 35},
         {"heroLV_01", -1},
         {"petLV_04", 45},
         {"petLV_06", 49},
         {"equipLV_03", 4},
         {"achievement_06", 80},
         {"flag_growTask", 3},
         {"top", 9000}});
  store::setBool("isHelp_13", true);
}

TEST(SaveDataTest, FreshInstallWritesEveryKeyAndLoadsBackTheSame) {
  SaveData::init();
  const Snapshot fresh = stored();
  // Tied to the size of the key table: an entry added to or taken from SAVE_KEYS changes this
  // number.
  EXPECT_EQ(fresh.size(), 269u);
  EXPECT_THAT(fresh, IsSupersetOf(Snapshot{{"dataVersion", "3"},
                                           {"heroLV_00", "0"},
                                           {"heroLV_01", "-1"},
                                           {"equipLV_49", "-1"},
                                           {"hero_04_equip_02", "-1"},
                                           {"achievement_59", "0"},
                                           {"heart", "0"},
                                           {"antName", "数据获取中"}}));
  EXPECT_FALSE(store::contains("count0"));

  // Listening starts after the install, so the warnings checked below come from the second load
  // alone.
  LogCapture log;
  SaveData::init();
  EXPECT_EQ(stored(), fresh);
  EXPECT_TRUE(SaveData::_isBGM && SaveData::_isHelp_21 && !SaveData::_isTeaching);
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST(SaveDataTest, EachVersionMigratesFromItsOwnStep) {
  struct Case {
    int version, playCount;
    bool isHelpDue;
    int gold, diamond, equip3, equip32, jumps, pet6, hero0, pet4, growFlags;
  };
  // Each row loses less than the one before. From version 0 even playCount starts again, from 1 it
  // survives but gold 7 becomes 500, from 2 gold survives but heroLV_00 drops from 35 to 29, and
  // version 3 runs no step at all.
  for (const Case& c : {Case{0, 0, false, 500, 0, -1, 0, 0, -1, 29, 39, 0},
                        Case{1, 12, true, 500, 0, -1, 0, 0, -1, 29, 39, 0},
                        Case{2, 12, true, 7, 500, 4, 0, 80, 49, 29, 39, 0},
                        Case{3, 12, true, 7, 500, 4, 0, 80, 49, 35, 45, 3}}) {
    SCOPED_TRACE(c.version);
    // The store is empty after this, so no key of the previous case lingers to hide a missing one.
    store::close();
    writeOldSave(c.version);
    SaveData::init();
    EXPECT_EQ(SaveData::_dataVersion, 3);
    EXPECT_EQ(SaveData::_playCount, c.playCount);
    EXPECT_EQ(SaveData::_isHelp_13, c.isHelpDue);
    EXPECT_EQ(SaveData::_gold, c.gold);
    EXPECT_EQ(SaveData::_diamond, c.diamond);
    EXPECT_EQ(SaveData::_equipLV_03, c.equip3);
    EXPECT_EQ(SaveData::_equipLV_32, c.equip32);
    EXPECT_EQ(SaveData::_achievement_06, c.jumps);
    EXPECT_EQ(SaveData::_petLV_06, c.pet6);
    // Read from the store, not the field, because a load may bring a field into range without
    // rewriting what is stored.
    EXPECT_EQ(store::getInt("heroLV_00"), c.hero0);
    EXPECT_EQ(store::getInt("petLV_04"), c.pet4);
    EXPECT_EQ(SaveData::_flag_growTask, c.growFlags);
    // The old save does not hold this key, so true can come from a migration step alone, and
    // version 3 reads it as false.
    EXPECT_EQ(SaveData::_flag_challengeHelp, c.version < 3);
    EXPECT_EQ(SaveData::_top, 9000);
    EXPECT_FALSE(SaveData::_isBGM) << "a missing key is false, not its default";
  }
}

TEST(SaveDataTest, UnknownVersionIsLoadedAsItStands) {
  for (const int version : {-7, -1, 4}) {
    store::close();
    write({{"dataVersion", version}, {"gold", 77}});
    const Snapshot before = stored();
    LogCapture log;
    SaveData::init();
    EXPECT_EQ(SaveData::_gold, 77);
    EXPECT_EQ(stored(), before);
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("unknown version")));
  }
}

TEST(SaveDataTest, ALostVersionWipesNothingAndUnreadableKeysAreNamed) {
  SaveData::init();
  Snapshot damaged = stored();
  damaged.erase("dataVersion");
  damaged["gold"] = "77";
  damaged["top"] = "high";
  damaged["isBGM"] = "1";
  store::close();
  // Everything goes in as text, numbers and flags too. That the warning names just three keys
  // shows that the other values still read well in this form.
  for (const auto& [key, value] : damaged) store::setString(key, value);

  LogCapture log;
  SaveData::init();
  EXPECT_EQ(SaveData::_gold, 77);
  EXPECT_EQ(stored(), damaged);
  EXPECT_THAT(log.warnings, testing::Contains(testing::EndsWith("for dataVersion, isBGM, top")));
}

TEST(SaveDataTest, IndexesOutOfRangeAreHarmlessAndTheStoreIsKept) {
  SaveData::init();
  write({{"selectHero", 5},
         {"selectPet", -3},
         {"heroLV_00", -1},
         {"petLV_02", INT_MAX},
         {"equipLV_05", 20},
         {"equipLV_06", -3},
         {"hero_02_equip_01", 42},
         {"taskType_07", 61},
         {"shenMiJuanZhouType", 19},
         {"drawBar_03", 45},
         {"drawBar_04", 42 * 256},
         {"drawBar_05", 8221},
         {"topReward", 9},
         {"achievement_04", -5},
         {"diamond", -1},
         {"pet_piece_03", INT_MIN},
         {"gold", 123}});
  const Snapshot before = stored();
  SaveData::init();

  // Indexes and amounts that make no sense fall back to a neutral 0 or -1, while levels that are
  // too high are cut to the highest: 20 becomes 19 and a topReward of 9 becomes 3.
  EXPECT_THAT((std::array{SaveData::_selectHero, SaveData::_selectPet, SaveData::_heroLV_00,
                          SaveData::_taskType_07, SaveData::_achievement_04, SaveData::_diamond,
                          SaveData::_pet_piece_03}),
              testing::Each(0));
  EXPECT_THAT((std::array{SaveData::_equipLV_06, SaveData::_hero_02_equip_01, SaveData::_drawBar_03,
                          SaveData::_drawBar_04}),
              testing::Each(-1));
  EXPECT_EQ(SaveData::_petLV_02, 29);
  EXPECT_EQ(SaveData::_equipLV_05, 19);
  EXPECT_EQ(SaveData::_shenMiJuanZhouType, SCROLL_GOLDEN_TOUCH);
  EXPECT_EQ(SaveData::_drawBar_05, 8221);
  EXPECT_EQ(SaveData::_topReward, 3);
  EXPECT_EQ(SaveData::_gold, 123);
  // The mending stays in the fields; the store keeps the raw values.
  EXPECT_EQ(stored(), before);
}

TEST(SaveDataTest, NumbersKeptAsTextThatAreNoNumbersAreNamedAndReadAsZero) {
  SaveData::init();
  store::setString("heart", "-3");
  store::setString("lastBonusTime", "12 o'clock");
  // Twenty digits are more than 64 bits can hold, so overflow counts as no number. The text above
  // fails although it begins with digits: the whole of it must be a number.
  store::setString("lastDrawTime", "99999999999999999999");
  const Snapshot before = stored();

  LogCapture log;
  SaveData::init();
  EXPECT_EQ(SaveData::_heart, "-3");
  EXPECT_EQ(SaveData::_lastBonusTime, "0");
  EXPECT_EQ(SaveData::_lastDrawTime, "0");
  EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("\"lastBonusTime\" of \"12 o'clock\"")));
  EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("\"lastDrawTime\"")));
  EXPECT_EQ(log.warnings.size(), 2u);
  EXPECT_EQ(stored(), before);
}

TEST(SaveDataTest, SettersWriteAtOnceAndOffsetsSaturate) {
  SaveData::init();
  SaveData::setGold(300);
  // 300 - 500 gives -200, so a balance may go below zero. Adding INT_MIN to that would overflow
  // and must stop at INT_MIN instead.
  SaveData::setGoldOffset(-500);
  EXPECT_EQ(store::getInt("gold"), -200);
  SaveData::setGoldOffset(INT_MIN);
  EXPECT_EQ(store::getInt("gold"), INT_MIN);
  SaveData::setDiamond(5);
  SaveData::setDiamondOffset(INT_MAX);
  EXPECT_EQ(SaveData::_diamond, INT_MAX);

  DataCompute::setEquipped(/*slot=*/2, /*equip=*/17, /*hero=*/3);
  EXPECT_EQ(SaveData::_hero_03_equip_02, 17);
  EXPECT_EQ(store::getInt("hero_03_equip_02"), 17);

  // The calls step just past the ends of the tables: equipLV_49 and achievement_59 are the last of
  // their kind, so 50 and 60 must write nothing and read as -1.
  const Snapshot before = stored();
  DataCompute::setEquipped(3, 1, 0);
  DataCompute::setEquipped(0, 1, 5);
  DataCompute::setDrawBar(10, 1);
  DataCompute::setHeroPiece(0, 1);
  DataCompute::setEquipLv(50, 1);
  DataCompute::setAchievementComplete(60);
  EXPECT_EQ(stored(), before);
  EXPECT_THAT((std::array{DataCompute::getEquipped(3, 0), DataCompute::getEquipped(0, 5),
                          DataCompute::getPetPiece(8), DataCompute::getAchievementProgress(60)}),
              testing::Each(-1));
}

TEST(SaveDataTest, KeysWithoutAField) {
  // Nineteen uses stay below the cap and the twentieth reaches it, which pins the limit from both
  // sides.
  for (int use = 0; use < 19; ++use) dailycap::count(dailycap::DRAW);
  EXPECT_FALSE(dailycap::isUsedUp(dailycap::DRAW));
  dailycap::count(dailycap::DRAW);
  EXPECT_TRUE(dailycap::isUsedUp(dailycap::DRAW));
  EXPECT_EQ(store::getInt("count1"), 20);
  dailycap::resetAll();
  EXPECT_EQ(dailycap::usesToday(dailycap::DRAW), 0);

  DataMgr1::sharedDataMgr1();
  EXPECT_EQ(store::getInt("startDay1231"), 123);
}

// The process dies when it begins the database statement of this number, counted from 1.
int fatalStatement = 0;
// Incremented before it is compared, so a fatalStatement of 0 never matches and the parent process
// survives.
int statementCount = 0;

// SQLite calls this for each connection it opens. The callback captures nothing, as it must
// convert to a plain function pointer, and so it works through the two globals. SIGKILL cannot be
// caught: no destructor runs and no transaction is closed on the way out.
int watchStatements(sqlite3* database, char**, const sqlite3_api_routines*) {
  const auto count = [](unsigned, void*, void*, void*) {
    return ++statementCount == fatalStatement ? raise(SIGKILL) : 0;
  };
  return sqlite3_trace_v2(database, SQLITE_TRACE_STMT, count, nullptr);
}

// The caller closes the store first, because a SQLite connection must not be carried across a
// fork; the child opens its own.
void initInADoomedProcess(const TempFolder& folder, int statement) {
  const pid_t child = fork();
  if (child == 0) {
    store::open(folder.path());
    // The count was inherited from the parent and grew while the store opened, so the target is
    // set relative to it: 1 means the first statement of init.
    fatalStatement = statementCount + statement;
    SaveData::init();
    // Reached when init ran to its end unharmed; the parent then finds no signal and the test
    // fails.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
}

// However far the dead process came, the next start must arrive at the same save.
TEST(SaveDataTest, KillDuringInstallOrMigrationLeavesAWholeSave) {
  // Also the default for reading dataVersion below, so a save without a version compares equal to
  // this case.
  constexpr int NO_SAVE = -1;
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchStatements));
  std::mt19937 random(1);
  for (const int version : {NO_SAVE, 0, 1, 2}) {
    const auto prepare = [version](const TempFolder& folder) {
      store::open(folder.path());
      if (version != NO_SAVE) writeOldSave(version);
    };
    const TempFolder undisturbed;
    prepare(undisturbed);
    const Snapshot before = stored();
    // Reset after the preparation, so that the count covers init alone.
    statementCount = 0;
    SaveData::init();
    const int statements = statementCount;
    const Snapshot after = stored();
    store::close();

    for (int attempt = 0; attempt < 12; ++attempt) {
      const TempFolder folder;
      prepare(folder);
      store::close();
      // Gives 1 up to and including the number counted above, so the kill falls within init.
      initInADoomedProcess(folder, 1 + random() % statements);

      ASSERT_EQ(store::open(folder.path()).outcome, store::Opening::Opened);
      // If the version has not moved on, nothing else may have changed either: the interrupted
      // work must have been undone as a whole.
      if (store::getInt("dataVersion", NO_SAVE) == version) {
        EXPECT_EQ(stored(), before);
      }
      SaveData::init();
      EXPECT_EQ(stored(), after) << "from version " << version;
      store::close();
    }
  }
}

}  // namespace
