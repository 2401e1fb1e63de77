/*
 * Provides the steps from which the run tests are built: resetting global state, writing small map
 * files, starting a mode on them, and touching widgets while simulated time passes. A start goes
 * from the rules of the mode, through the written chunks, to the matching scene, which is then put
 * on screen with its hero at the home position. Time passes only in stepped frames, and waits
 * throw when their limit is reached, so a test cannot hang.
 */
#include "tests/game/run/RunTest.h"

#include <fmt/format.h>

#include <map>

#include "data/DataCompute.h"
#include "data/SaveData.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/ui/Caption.h"
#include "game/GameEnd.h"
#include "game/Playing.h"
#include "game/Playing_02.h"
#include "game/Playing_03.h"
#include "game/Playing_04.h"
#include "game/Playing_04_competition.h"
#include "game/Playing_competition.h"

namespace {

// A fixed time, so that results do not depend on the day the tests run.
constexpr std::chrono::seconds MONDAY_MORNING{1'736'128'800};
// Chunk widths should be multiples of this: 2000 gives two tiles, but 2500 gives two as well and
// loses the rest.
constexpr int TILE_WIDTH = 1000;
constexpr int HEIGHT = 720;

std::string objectXml(const RunTest::Thing& thing) {
  const std::string properties =
      thing.eventType.empty()
          ? ""
          : fmt::format(R"(<properties><property name="eventtype" value="{}"/></properties>)",
                        thing.eventType);
  // Things are measured from the bottom up, the map format from the top down. A coin at height 300
  // without a height of its own is written as 720 - 300 = 420.
  return fmt::format(R"(<object x="{}" y="{}" width="{}" height="{}">{}</object>)", thing.x,
                     HEIGHT - thing.y - thing.height, thing.width, thing.height, properties);
}

// One row of large, empty tiles gives the chunk its size.
std::string chunkXml(const RunTest::Things& things, int width) {
  // Collects things of the same group into one object group. The groups come out sorted by name,
  // not in the order given.
  std::map<std::string, std::string> groups;
  for (const RunTest::Thing& thing : things) groups[thing.group] += objectXml(thing);
  const std::vector cells(width / TILE_WIDTH, 0);
  std::string xml = fmt::format(
      R"(<map orientation="orthogonal" width="{0}" height="1" tilewidth="{1}" tileheight="{2}">
           <layer name="empty" width="{0}" height="1"><data encoding="csv">{3}</data></layer>)",
      cells.size(), TILE_WIDTH, HEIGHT, fmt::join(cells, ","));
  for (const auto& [name, objects] : groups) {
    xml += fmt::format(R"(<objectgroup name="{}">{}</objectgroup>)", name, objects);
  }
  return xml + "</map>";
}

run::RunScene* createRun(RunTest::Mode mode, run::RunRules rules) {
  switch (mode) {
    case RunTest::CLASSIC: return Playing::create(rules);
    case RunTest::CLASSIC_CONTEST: return Playing_competition::create(rules);
    case RunTest::EXTREME: return Playing_04::create(rules);
    case RunTest::EXTREME_CONTEST: return Playing_04_competition::create(rules);
    case RunTest::TREASURE: return Playing_02::create(rules);
    default: return Playing_03::create(rules);
  }
}

}  // namespace

const RunTest::Thing RunTest::FLOOR{"road", 0, 0, LONG, GROUND};

void RunTest::resetSave() {
  // Clock and random seed are fixed before the save data is set up, so anything drawn from them
  // from here on repeats.
  engine::setWallClock(MONDAY_MORNING);
  engine::seedRandom(1);
  SaveData::initializationData();
  SaveData::setFlag_challengeHelp(false);
  MyCoin::initCoins();
  // Static state that would otherwise carry over from an earlier run.
  MyHero::feverFlight = {};
}

run::RunRules RunTest::rulesOf(Mode mode) {
  // The entries must stand in the order of Mode, which is used as the index without a range check.
  // Calling the function gives each run fresh rules to change.
  constexpr std::array RULES{run::classicRules,  run::classicCompetitionRules,
                             run::extremeRules,  run::extremeCompetitionRules,
                             run::treasureRules, run::tutorialRules};
  return RULES[mode]();
}

void RunTest::wear(int equip, int level, int slot) {
  SaveData::equipLV.set(equip, level);
  // The slot belongs to the hero selected now, so a test has to choose the hero before calling
  // this.
  SaveData::hero_equip[SaveData::_selectHero].set(slot, equip);
}

std::string RunTest::writeChunk(const std::string& name, const Things& things, int width) const {
  _folder.write(name + ".tmx", chunkXml(things, width));
  // The path is returned without ".tmx", and the tests pass it to the course in that form.
  return _folder.path() / name;
}

void RunTest::start(Mode mode, run::RunRules rules) {
  runScene = createRun(mode, std::move(rules));
  hero().setPositionX(motion::HOME_X);
  // Updates stay off while the scene is brought on screen, so the run's clock does not start
  // early. Tests that expect an event at a given second rely on this.
  runScene->unscheduleUpdate();
  show(runScene);
  runScene->scheduleUpdate();
}

void RunTest::start(Mode mode, const Things& things) {
  startOn(mode, {writeChunk("only", things)});
}

void RunTest::startOn(Mode mode, std::vector<std::string> chunks) {
  run::RunRules rules = rulesOf(mode);
  // Replaces just the chunks; everything else stays as the mode defines it.
  rules.chunks = run::FixedChunks(std::move(chunks));
  start(mode, std::move(rules));
}

engine::Node& RunTest::widget(int tag) {
  // The HUD is searched first, then the whole scene. A missing tag throws, so a mistyped number
  // cannot pass for a hidden widget.
  engine::Node* found = stage().hud.find(tag);
  if (!found) found = runScene->findByTag(tag);
  if (!found) throw std::runtime_error(fmt::format("no widget {}", tag));
  return *found;
}

bool RunTest::isShown(int tag) {
  return widget(tag).isVisibleInTree();
}

std::string RunTest::textOf(int tag) {
  // The cast is to a reference, so a widget that is not a caption throws instead of giving an
  // empty text.
  return dynamic_cast<engine::ui::Caption&>(widget(tag)).getString();
}

void RunTest::hold(int tag) {
  const engine::Node& target = widget(tag);
  // The point is remembered so that letGo() lifts the finger where it went down, even if the
  // widget has moved or gone since.
  _finger = target.convertToWorldSpace(target.getContentSize().centre());
  input.touchDown(0, _finger);
  stepFrames(1);
}

void RunTest::letGo() {
  input.touchUp(0, _finger);
}

void RunTest::press(int tag) {
  hold(tag);
  letGo();
}

void RunTest::stepUntil(const std::function<bool()>& isDone, float seconds) {
  // The condition is checked before the first frame, so nothing is stepped if it already holds.
  // The limit counts simulated seconds.
  for (float time = 0; !isDone(); time += FRAME) {
    if (time > seconds) throw std::runtime_error("what the test waits for does not happen");
    stepFrames(1);
  }
}

void RunTest::runTo(float x) {
  // The position is measured within the current chunk, so it starts again when the course moves on
  // to the next one.
  stepUntil([&] { return hero().getPositionX() - stage().course.mapX() >= x; });
}

void RunTest::land() {
  stepUntil([this] { return hero().onGround; });
}

void RunTest::dropOffScreen() {
  // Without this, a land() called straight afterwards could take the hero for already landed.
  hero().onGround = false;
  hero().setPositionY(-100);
  stepFrames(1);
}

void RunTest::dieAndAwaitOffer() {
  dropOffScreen();
  // With a death sprint in stock that offer comes first, and this waits until it has lapsed. In a
  // mode without a revive panel it throws.
  stepUntil([this] { return isShown(REVIVE_PANEL); });
}

bool RunTest::showsResult() const {
  return dynamic_cast<GameEnd*>(director.getRunningScene()) != nullptr;
}
