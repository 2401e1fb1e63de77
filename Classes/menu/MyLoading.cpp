/*
 * Works through a queue of loading steps, one call a frame, so that the progress bar keeps moving
 * between them. `init` fills the queue according to the target: sheets and menus at start-up, or
 * the scene, effects and textures of a run. `update` drops a step once it answers true. When the
 * queue is empty and the least time has passed, `leave` goes on to the title or to the run scene
 * made along the way.
 */
#include "menu/MyLoading.h"

#include <array>

#include "core/DayRollover.h"
#include "core/eff.h"
#include "core/sound.h"
#include "data/Competition.h"
#include "data/GameLog.h"
#include "data/GameMode.h"
#include "data/Random.h"
#include "data/SaveData.h"
#include "engine/base/Store.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "menu/PreloadSheets.h"

using namespace engine;
using namespace gamemenu;

namespace {

constexpr int TAG_TIP = 25118;
constexpr int TAG_PROGRESS = 25119;

// The scene stays at least this long, however soon its work is done.
constexpr float START_UP_SECONDS = 5;
constexpr float RUN_LOAD_SECONDS = 3;

constexpr std::array<std::string_view, 18> LOADING_TIP = {
    "童鞋，今天的任务你都完成了吗？",
    "夺宝模式奖励多多，每20分钟开启一次！",
    "高富帅定律：提升人物等级，分数\ue1d5~\ue1d5~\ue1d5！",
    "人物升级了，别忘了也要给萌宠和装备升级哦！",
    "人生大赢家就是——跑的更远，钻石更多，得分更高！",
    "排行榜的大神们，等级都是好高的呢！",
    "人物提升到一定等级可以加生命哟，好厉害的呢！",
    "每日任务奖励超多金币的，小伙伴们记得都要完成哦！",
    "没钻石咋整？完成每日任务和辉煌成就，超多钻石奖励等你拿！",
    "幸运抽奖！一大波钻石、黄金级角色、萌宠、装备等你来拿！",
    "每日竞赛的大神们天天都有丰厚奖励，记得上线领取哦！",
    "收集碎片不但能合成角色和宠物，还可以在购买时打折哟！",
    "每天记得都要去玩竞赛模式！",
    "人物升级好处多多，极品装备，觉醒技能等你开启！",
    "游戏时卡卡的？我们为您准备了流畅模式，可在系统设置中调整哟！",
    "系统设置中可以随时修改昵称呢！",
    "经典\\极限模式、幸运抽奖下都有机会获得珍贵的角色\\宠物碎片哟！",
    "没事可以戳戳~活动按钮，说不定有意外的惊喜呢!",
};

struct Runner {
  std::string_view file;
  Vec2 position;
};

constexpr std::array<Runner, 2> RUNNERS = {{
    {"hero/ninjia_00.ExportJson", {1100, 140}},
    {"hero/ninjia_01.ExportJson", {1100, 150}},
}};

// Lives outside the scene, so a further start-up load goes on from here and does not load the
// sheets again.
size_t plistCursor = 0;

// What a new player starts with. It is given again at each start until the main menu has been seen.
void initSaveData() {
  constexpr int FIRST_TREASURE_WAIT = 300;
  if (!SaveData::_isTeaching) SaveData::setIsHelp_01(true);
  if (!SaveData::_isFristInit) return;
  SaveData::setCountChaoJiFeiXing(2);
  SaveData::setCountChaoJiFuTi(2);
  SaveData::setStartDay(getLocalDay());
  // Dates the last bonus back so that 300 of the usual wait are left, whatever `BONUS_MODE_TIME`
  // is.
  SaveData::setLastBonusTime(
      std::to_string(getLocalTime() - BONUS_MODE_TIME + FIRST_TREASURE_WAIT));
}

// Answers whether all are loaded.
bool loadNextSheet() {
  if (plistCursor < PRELOAD_PLIST.size()) {
    const std::string_view sheet = PRELOAD_PLIST[plistCursor++];
    frames::addSheet(sheet);
    gameLog.debug("loadplist === {}", sheet);
  }
  // True already in the call that loads the last sheet, and in every later one.
  return plistCursor == PRELOAD_PLIST.size();
}

RunScene runSceneOf(MenuType target) {
  switch (target) {
    case MENU_LOAD_CLASSIC: return RunScene::Classic;
    case MENU_LOAD_EXTREME: return RunScene::Extreme;
    case MENU_LOAD_TREASURE: return RunScene::Treasure;
    case MENU_LOAD_TUTORIAL: return RunScene::Tutorial;
    // Of the targets that `init` lets through for a run, this leaves the competition, whose rules
    // depend on the weekday.
    default:
      return hasExtremeRules(getWeekday()) ? RunScene::CompetitionExtreme
                                           : RunScene::CompetitionClassic;
  }
}

}  // namespace

bool MyLoading::init(MenuType target) {
  // Relies on the load targets standing together in the enum; a new one has to lie between these
  // two.
  if (target < MENU_LOADING || target > MENU_LOAD_TUTORIAL) {
    gameLog.error("loadgame出错");
    return false;
  }
  if (!VqScene::init()) return false;
  playBGM();
  // Must be set before the queue is filled, as `loadGame` reads it.
  _target = target;

  _ui = ui::Layout::load("ui/loading.json");
  _ui.setText(TAG_TIP, randomElement(LOADING_TIP));
  addChild(_ui.root(), 0, "ui");

  addStep([this] { addRunner(); });
  target == MENU_LOADING ? loadUI() : loadGame();
  addStep(sound::initSound);
  addStep(store::checkpoint);  // it takes milliseconds, which a run cannot spare
  scheduleUpdate();
  return true;
}

void MyLoading::playBGM() {
  sound::playBGM(sound::BGM_NONE);
}

void MyLoading::update(float dt) {
  _elapsed += dt;
  // A step that answers false stays in front and is called again in the next frame. Steps must not
  // change the queue's front themselves, since the pop assumes it is still the same one.
  if (!_steps.empty() && _steps.front()()) _steps.pop_front();

  const float leastSeconds = _target == MENU_LOADING ? START_UP_SECONDS : RUN_LOAD_SECONDS;
  // The bar follows the clock but stops at 90 while work remains. In a run load, 1.5 seconds show
  // 50, and 4 seconds with steps left show 90.
  _ui.setPercent(TAG_PROGRESS, std::min(_elapsed / leastSeconds, _steps.empty() ? 1 : 0.9f) * 100);
  if (_steps.empty() && _elapsed > leastSeconds) leave();
}

void MyLoading::loadUI() {
  addStep(initSaveData);
  addStep(rollOverDay);
  // This step and the next answer for themselves whether they are done. `addStep` would drop that
  // answer and call each only once.
  _steps.emplace_back(loadNextSheet);
  _steps.emplace_back(initMenus);
}

void MyLoading::loadGame() {
  addStep(rollOverDay);
  addStep([this] { createRunScene(); });
  if (_target != MENU_LOAD_TUTORIAL) {
    addStep([] {
      factories().warmUpResult();
      factories().resetCoins();
    });
  }
  addStep(factories().warmUpPause);
  for (int effect = eff::EFF_CHANGE; effect <= eff::EFF_UNMATCHED_UP; ++effect) {
    // One step for each effect spreads the loading over as many frames.
    addStep([effect] { eff::getEffect(static_cast<eff::list>(effect)); });
  }
  // Kept in a member because `leave` needs the same textures again.
  _runTextures = factories().runTextures();
  for (Texture* texture : _runTextures) addStep([texture] { texture->preload(); });
}

// Wraps work that is done in one call, so that it answers true and leaves the queue at once.
void MyLoading::addStep(std::function<void()> work) {
  _steps.emplace_back([work = std::move(work)] {
    work();
    return true;
  });
}

void MyLoading::addRunner() {
  const Runner runner = randomElement(RUNNERS);
  Armature* figure = Armature::load(runner.file, "run");
  figure->setPosition(runner.position);
  addChild(figure, 2);
}

void MyLoading::createRunScene() {
  // Only made here and held until `leave`, which cannot run before this step has left the queue.
  _runScene = factories().runs.at(runSceneOf(_target))();
  // Competition and tutorial runs do not add to the play count.
  const bool isCounted = _target != MENU_LOAD_COMPETITION && _target != MENU_LOAD_TUTORIAL;
  if (isCounted) SaveData::setPlayCountOffset(1);
}

void MyLoading::leave() {
  // Otherwise the next update would meet the same condition and leave a second time.
  unscheduleUpdate();
  if (_target == MENU_LOADING) return replaceScene(MENU_TITLE);
  // Used last, they outlast this screen's own pictures when the run's first frames make room.
  for (Texture* texture : _runTextures) texture->preload();
  Director::get().replaceScene(_runScene);
}
