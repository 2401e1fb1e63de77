// How the six runs differ, as one table: each row plays a small scene in every mode.
#include <optional>
#include <set>

#include "data/Roster.h"
#include "data/SaveData.h"
#include "tests/game/run/RunTest.h"

namespace {

using Mode = RunTest::Mode;
using Probe = float (*)(RunTest&, Mode);

constexpr int GROUND = RunTest::GROUND;
// A reference, not a copy: the object is defined in another source file, and a copy made during
// static initialisation could be taken before its members are set.
const RunTest::Thing& FLOOR = RunTest::FLOOR;
// Probes return float whatever they measure, so yes and no are numbers too and fit the same table.
constexpr float YES = 1;
constexpr float NO = 0;
// The row's loop skips such a cell, so the probe is not run there at all. A probe may therefore
// rely on things that these modes lack.
constexpr std::nullopt_t NA = std::nullopt;  // the mode has no such thing

// Starts a run and puts one coin or item in the hero's way.
void passThrough(RunTest& test, Mode mode, const std::string& group) {
  // The group must be one that yields a coin or an item. If both lists stayed empty, front() below
  // would be called on an empty list.
  test.start(mode, {FLOOR, {group, 900, 0}});
  const MyMap& map = test.stage().course.curMap();
  test.stepFrames(1);
  engine::Node* thing = map.coinList.empty() ? map.itemList.front().get()
                                             : static_cast<engine::Node*>(map.coinList.front());
  // Things are placed relative to their chunk, and the chunk itself has moved. With the hero at
  // 300 and the chunk at -40, the thing goes to 340 and so lies right on the hero.
  thing->setPosition(test.hero().getPosition() - engine::Vec2{map.getPositionX(), 0});
  test.stepFrames(1);
}

float speed(RunTest& test, Mode mode) {
  test.start(mode);
  test.stepFrames(1);
  return test.stage().runSpeed;
}

float backdrop(RunTest& test, Mode mode) {
  test.start(mode);
  return test.stage().backdrop.shownBackground();
}

float weather(RunTest& test, Mode mode) {
  test.start(mode);
  return !test.runScene->getChildByName("groundeffect")->getChildren().empty();
}

float seamOverlap(RunTest& test, Mode mode) {
  const std::string chunk = test.writeChunk("short", {FLOOR}, 2000);
  test.startOn(mode, {chunk, chunk});
  // Held by a handle because its position is read after the course has moved on to the next chunk.
  const engine::Handle<MyMap> first = &test.stage().course.curMap();
  test.stepUntil([&] { return test.stage().course.chunksPassed() == 2; });
  // The right edge of the first chunk minus the left edge of the current one. With the first at
  // -1500 and the current one at -790, that is 500 + 790 = 1290.
  return first->getPositionX() + 2000 - test.stage().course.mapX();
}

float pointsOfACoin(RunTest& test, Mode mode) {
  test.start(mode);
  // Two frames, as many as passThrough() steps, so the points for distance are the same in both
  // runs and cancel out.
  test.stepFrames(2);
  const float forDistance = test.tally().performance;
  passThrough(test, mode, "gold");
  return test.tally().performance - forDistance;
}

float gaugeOfACoin(RunTest& test, Mode mode) {
  passThrough(test, mode, "gold");
  // A coin fills a seventh of a point, so the factor turns the expected value into a plain 1.
  return test.world().gauge.value() * 7;
}

float goldOfABigCoin(RunTest& test, Mode mode) {
  passThrough(test, mode, "bgold");
  return test.tally().gold;
}

float gaugeOfACrystal(RunTest& test, Mode mode) {
  passThrough(test, mode, "speedup");
  return test.world().gauge.value();
}

float sprintItemWorks(RunTest& test, Mode mode) {
  passThrough(test, mode, "sprint");
  return test.hero().accelerated;
}

float dashItemWorks(RunTest& test, Mode mode) {
  passThrough(test, mode, "sprint1");
  return test.hero().accelerated;
}

float shieldWorksOnFullGauge(RunTest& test, Mode mode) {
  test.start(mode);
  // The gauge is filled first, since the question is whether the item still gives its shield then.
  // It does in the extreme modes but not in the classic ones.
  test.world().gauge.setBonusScaleOffset(100);
  test.world().rewards.grantItem(MyItem::ITEM_UNMATCHED, {});
  return test.hero().shield;
}

float drawsCoinFrom(RunTest& test, Mode mode, float distance) {
  test.start(mode, {FLOOR, {"gold", 1200, 300}});
  test.stepFrames(2);
  // The two classic modes come first in the enumeration, so this raises the fever flag for them
  // and clears it for the rest. No gauge has to be filled.
  test.stage().isFever = mode <= RunTest::CLASSIC_CONTEST;
  const MyMap& map = test.stage().course.curMap();
  const engine::Handle<MyCoin> coin = map.coinList.front();
  // Puts the coin the given distance ahead of the hero at the same height, again converted to the
  // chunk's own coordinates.
  coin->setPosition(test.hero().getPosition() + engine::Vec2{distance - map.getPositionX(), 0});
  test.stepFrames(1);
  return coin->attracted;
}

float dragonDrawsNearCoin(RunTest& test, Mode mode) {
  return drawsCoinFrom(test, mode, 110);
}

float dragonDrawsFarCoin(RunTest& test, Mode mode) {
  return drawsCoinFrom(test, mode, 800);
}

float giantBumpsHead(RunTest& test, Mode mode) {
  // The block hangs 210 above the ground, so the giant hero meets it by jumping and not by
  // running.
  test.start(mode, {FLOOR, {"block1", 1000, GROUND + 210}});
  test.land();
  test.world().powerUps.setBig();
  test.runTo(1000);
  test.press(RunTest::JUMP);
  // The waiting stops in the frame that breaks the block, so the sign is read before later frames
  // can change it.
  test.stepUntil([&] { return test.tally().brokenBlocks == 1; });
  return test.hero().vy < 0;
}

float pointsOfABlock(RunTest& test, Mode mode) {
  SaveData::setSelectPet(PET_IMP);
  test.start(mode, {FLOOR, {"block1", 1000, GROUND}});
  test.land();
  test.world().powerUps.setBig();
  float before = 0;
  // The condition is checked before each frame, so the score from the last check with the block
  // still whole is the one kept.
  test.stepUntil([&] {
    if (test.tally().brokenBlocks == 0) before = test.tally().performance;
    return test.tally().brokenBlocks == 1;
  });
  // If the score rises by 22, of which 2 are for distance, the result is 20. This works as long as
  // one frame earns less than ten points.
  return std::floor((test.tally().performance - before) / 10) * 10;  // less a frame's distance
}

float jumpInDoor(RunTest& test, Mode mode, RunTest::Things things) {
  // The door is added to whatever the caller placed. It is 100 wide from 1000 on, so the hero is
  // inside it when runTo(1000) returns.
  things.insert(things.end(), {FLOOR, {"event0", 1000, GROUND, 100, 60}});
  test.writeChunk("split_3", {FLOOR});
  const std::string main = test.writeChunk("split_1", things);
  // The course is given the name without its "_1", and both parts have to be written before the
  // run starts.
  test.startOn(mode, {main.substr(0, main.size() - 2)});
  test.runTo(1000);
  test.world().moves.jump();
  return test.hero().small;
}

float takesDoor(RunTest& test, Mode mode) {
  return jumpInDoor(test, mode, {});
}

float takesDoorOnSpringboard(RunTest& test, Mode mode) {
  // The springboard covers exactly the same area as the door, so one jump could set off either.
  // The door wins in the classic contest alone.
  return jumpInDoor(test, mode, {{"chain", 1000, GROUND, 100, 60}});
}

float countsJumps(RunTest& test, Mode mode) {
  test.start(mode);
  test.land();
  test.world().moves.jump();
  test.stepFrames(1);
  // The counter lives in the save data, so the result is 1 only because the save was reset before
  // the probe.
  return SaveData::_achievement_06;
}

float earlySprintSound(RunTest& test, Mode mode) {
  test.start(mode);
  // No frame is stepped between starting the sprint and taking its sound.
  test.world().powerUps.setAcceleratedTime(run::ACC_HASTE, 2000, 10);
  return test.world().powerUps.takeHeldSound();
}

float kindsInBursts(RunTest& test, Mode mode) {
  test.start(mode);
  // Golden fliers are ruled out so that they cannot add a kind by chance.
  test.stage().loadout.goldFlierChance = 0;
  std::set<int> kinds;
  // A burst is random, so many are needed before the rare kinds are sure enough to turn up. The
  // seed set in resetSave() makes the count repeatable.
  for (int burst = 0; burst < 10'000; ++burst) {
    test.world().fliers.addFlyItem({});
    for (const auto& flier : test.world().fliers.flyItems()) kinds.insert(flier->type);
    test.world().fliers.clear();
    // The fliers are dropped and the pool drained in every round, or ten thousand bursts would
    // pile up in memory.
    engine::drainPool();
  }
  return kinds.size();
}

float goldDroppedAtDeath(RunTest& test, Mode mode) {
  test.start(mode);
  test.dropOffScreen();
  return std::ranges::count(test.world().fliers.flyItems(), FlyItem::FLY_SGOLD, &FlyItem::type);
}

float offersDeathSprint(RunTest& test, Mode mode) {
  SaveData::setCountSiWangChongCi(1);
  test.start(mode);
  test.dropOffScreen();
  // The offer comes one second after the death, so 1.1 seconds is just late enough to see it.
  test.stepSeconds(1.1f);
  return test.isShown(RunTest::SPRINT_OFFER);
}

float reviveSprintMetres(RunTest& test, Mode mode) {
  test.start(mode);
  test.dieAndAwaitOffer();
  test.press(RunTest::REVIVE);
  test.stepFrames(1);
  return test.tally().boostedSprintMetres;
}

float giveUp(RunTest& test, Mode mode, float atSecond) {
  test.start(mode);
  test.stepSeconds(atSecond);
  test.dieAndAwaitOffer();
  test.press(RunTest::GIVE_UP);
  int frames = 0;
  // The comma counts a frame at each check, which is one more than the frames stepped. Rounding to
  // whole seconds hides that: at 60 frames a second, 181 checks give 3.02 and so 3.
  test.stepUntil([&] { return ++frames, test.showsResult(); });
  return std::round(frames * RunTest::FRAME);
}

float secondsAfterGivingUp(RunTest& test, Mode mode) {
  return giveUp(test, mode, 6);
}

float secondsAfterGivingUpAtOnce(RunTest& test, Mode mode) {
  // Dying at once matters in the extreme modes, where the result then takes 8 seconds instead of
  // 3.
  return giveUp(test, mode, 0);
}

float secondsAfterGivingUpFreeOffer(RunTest& test, Mode mode) {
  // This hero's first offer has no time limit, and giving it up brings the result at once in the
  // four modes that have an offer.
  SaveData::setSelectHero(HERO_FUTURE_KUNOICHI);
  SaveData::heroLV.set(HERO_FUTURE_KUNOICHI, 0);
  return giveUp(test, mode, 6);
}

float usesBoughtShield(RunTest& test, Mode mode) {
  SaveData::setCountBaoHuZhao(1);
  test.start(mode);
  return test.hero().shield;
}

// The table holds plain function pointers, which cannot carry captured values, so the item and the
// field are template arguments and every pair becomes a function of its own.
template <int EQUIP, auto FIELD>
float bonusOf(RunTest& test, Mode mode) {
  test.start(mode);
  const float without = test.stage().loadout.*FIELD;
  // The run has to be started again for the item to count. Taking the difference removes the
  // mode's own base value.
  RunTest::wear(EQUIP);
  test.start(mode);
  return test.stage().loadout.*FIELD - without;
}

float petStartSprint(RunTest& test, Mode mode) {
  SaveData::setSelectPet(PET_RAINBOW_DRAGON);
  test.start(mode);
  return test.tally().sprintMetres;
}

float petShield(RunTest& test, Mode mode) {
  SaveData::setSelectPet(PET_RAINBOW_DRAGON);
  test.start(mode);
  return test.hero().shield;
}

// One row of the table. The expected values are indexed by Mode, so their order must follow that
// enumeration.
struct Difference {
  std::string name;
  Probe probe;
  std::array<std::optional<float>, RunTest::MODE_COUNT> expected;
};

using run::Loadout;
constexpr float SAKURA = run::BG_SAKURA, RAIN = run::BG_RAIN, FEVER = run::BG_FEVER;
// Sound numbers are stored as floats to fit the same table.
constexpr float WHOOSH = sound::SE_FAST, RISE = sound::SE_R_SPEEDUP;
// These aliases give the rows usable names. ROW turns its first argument into the test's name,
// which may hold only letters, digits and underscores, and the comma between template arguments
// would split it in two.
constexpr Probe scoreRing = bonusOf<24, &Loadout::scoreBonus>;
constexpr Probe magnetRing = bonusOf<31, &Loadout::magnetDuration>;
constexpr Probe feverRing = bonusOf<34, &Loadout::feverGaugeStart>;
constexpr Probe goldenTouchRing = bonusOf<10, &Loadout::changeGrant>;
constexpr Probe crystalRing = bonusOf<39, &Loadout::gaugeGain>;
constexpr Probe timeRing = bonusOf<41, &Loadout::timeBonus>;

// The first argument is used twice, as text for the name and as the function itself. The remaining
// ones fill the array by position, so a value left out would shift those after it.
#define ROW(probe, ...) \
  {                     \
#probe, probe, {    \
      __VA_ARGS__       \
    }                   \
  }
// clang-format off
const Difference DIFFERENCES[] = {
  //                                 classic  contest  extreme  contest  treasure tutorial
  ROW(speed,                         560,     560,     700,     700,     800,     500),
  ROW(backdrop,                      SAKURA,  SAKURA,  RAIN,    SAKURA,  FEVER,   SAKURA),
  ROW(weather,                       YES,     YES,     YES,     NO,      NO,      YES),
  ROW(seamOverlap,                   1290,    1290,    1320,    1320,    1280,    NA),
  ROW(pointsOfACoin,                 10,      10,      0,       0,       10,      10),
  ROW(gaugeOfACoin,                  1,       1,       0,       0,       0,       1),
  ROW(goldOfABigCoin,                5,       5,       5,       5,       10,      0),
  ROW(gaugeOfACrystal,               0,       0,       6,       6,       0,       0),
  ROW(sprintItemWorks,               YES,     YES,     NO,      NO,      NO,      NO),
  ROW(dashItemWorks,                 NO,      NO,      NO,      NO,      YES,     NO),
  ROW(shieldWorksOnFullGauge,        NO,      NO,      YES,     YES,     NA,      NA),
  ROW(dragonDrawsNearCoin,           YES,     YES,     NO,      NO,      YES,     NO),
  ROW(dragonDrawsFarCoin,            NO,      YES,     NO,      NO,      NO,      NO),
  ROW(giantBumpsHead,                NO,      YES,     YES,     YES,     NA,      NA),
  ROW(pointsOfABlock,                20,      20,      10,      10,      NA,      NA),
  ROW(takesDoor,                     YES,     YES,     YES,     YES,     NA,      NO),
  ROW(takesDoorOnSpringboard,        NO,      YES,     NO,      NO,      NA,      NO),
  ROW(countsJumps,                   YES,     YES,     YES,     YES,     NA,      NO),
  ROW(earlySprintSound,              WHOOSH,  RISE,    RISE,    RISE,    NA,      NA),
  ROW(kindsInBursts,                 8,       8,       3,       3,       NA,      NA),
  ROW(goldDroppedAtDeath,            5,       5,       20,      20,      NA,      NA),
  ROW(offersDeathSprint,             YES,     NO,      NO,      NO,      NA,      NA),
  ROW(reviveSprintMetres,            300,     300,     60,      60,      NA,      NA),
  ROW(secondsAfterGivingUp,          0,       3,       3,       3,       NA,      NA),
  ROW(secondsAfterGivingUpAtOnce,    0,       3,       8,       8,       NA,      NA),
  ROW(secondsAfterGivingUpFreeOffer, 0,       0,       0,       0,       NA,      NA),
  ROW(usesBoughtShield,              YES,     NO,      NO,      NO,      NO,      NO),
  ROW(scoreRing,                     0.05,    0.05,    0.05,    0.05,    0.05,    0),
  ROW(magnetRing,                    1,       1,       1,       1,       0,       0),
  ROW(feverRing,                     0.05,    0.05,    0,       0,       0,       0),
  ROW(goldenTouchRing,               10,      10,      0,       0,       0,       0),
  ROW(crystalRing,                   0,       0,       0.1,     0.1,     0,       0),
  ROW(timeRing,                      0,       0,       20,      20,      0,       0),
  ROW(petStartSprint,                1000,    1000,    0,       0,       0,       0),
  ROW(petShield,                     YES,     YES,     YES,     YES,     NO,      NO),
};
// clang-format on

void PrintTo(const Difference& difference, std::ostream* out) {
  *out << difference.name;
}

class ModeDifferencesTest : public RunTest, public testing::WithParamInterface<Difference> {};

// One test covers a whole row. A wrong value is reported with the mode's name and the loop goes
// on, but an exception from a wait that never ends stops the row there.
TEST_P(ModeDifferencesTest, HoldInEachMode) {
  for (int index = 0; index < MODE_COUNT; ++index) {
    const auto mode = static_cast<Mode>(index);
    const std::optional<float> expected = GetParam().expected[mode];
    if (!expected) continue;
    // Probes change pets, equipment, stock and counters, and these would otherwise leak into the
    // next mode.
    resetSave();
    EXPECT_NEAR(GetParam().probe(*this, mode), *expected, 0.001) << rulesOf(mode).name;
  }
}

// Test names come from PrintTo() above, so the row names must be unique.
INSTANTIATE_TEST_SUITE_P(Run, ModeDifferencesTest, testing::ValuesIn(DIFFERENCES),
                         testing::PrintToStringParamName());

}  // namespace
