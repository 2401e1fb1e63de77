/*
 * Plays the legacy game, its layers and its sprites on a bare test stage, one stepped frame at a
 * time, and checks score, clock, movement and teardown. LegacyStageTest ends the singletons after
 * each test, and LegacyGameTest starts a game scene on top of it and keeps a handle to the running
 * GameUI. A test changes the state through keys or dropped pieces, steps time forward and only
 * then reads the result. The last tests need no game and create a layer or a sprite directly.
 */
#include "engine/base/Random.h"
#include "host/gold-catcher/GoldCatcher.h"
#include "legacy/app/AppManager.h"
#include "legacy/app/GameLoading.h"
#include "legacy/layers/GameUI.h"
#include "legacy/sprites/ActionSprite.h"
#include "legacy/storage/DB.h"
#include "tests/support/Stage.h"
#include "tests/support/TempFolder.h"

namespace legacy {
namespace {

using namespace engine;

// The legacy game's pieces on a stage of their own. The game's singletons end with it, as they do
// when the host ends the game.
struct LegacyStageTest : StageTest {
  ~LegacyStageTest() override {
    // The stage goes before the manager here. existing() answers null once a test has ended the
    // manager itself, whereas getInstance() would build a new one.
    director.reset();
    if (AppManager* app = AppManager::existing()) app->onDestory();
  }
};

struct LegacyGameTest : LegacyStageTest {
  LegacyGameTest() {
    // A fixed seed makes whatever the game draws at random repeat from run to run.
    seedRandom(1);
    frames::addSheet("Game/effimg.plist");  // as the loading screen would
    GameLoading::getInstance()->changeScene(GameLoading::GAME_SCENE, /*withLoading=*/false);
    stepFrames(1);
    game = GameUI::getGameUI();
  }

  // Drops pieces straight into the bowl, within one frame.
  void feed(Gold::Type type, int count = 1) {
    while (count-- > 0) drop(type, game->body()->getPosition() + Vec2{0, 100});
    // One step after all the pieces are added means they are caught in the same frame, which is
    // what makes six of them a quick series.
    stepFrames(1);
  }

  // Sets the piece's own pos and the node's position together, so the two agree from the start.
  // The handle lets a test question a piece after the game has removed it.
  Handle<Gold> drop(Gold::Type type, Vec2 from) {
    Gold* piece = make<Gold>(type);
    piece->setPosition(piece->pos = from);
    game->addGold(piece);
    return piece;
  }

  void press(std::string_view key) {
    input.keyDown(key);
    input.keyUp(key);
  }

  Handle<GameUI> game;
};

TEST_F(LegacyGameTest, TheSixthQuickCatchScoresDouble) {
  // Five catches at 5 give 25 and the sixth counts 10, so 35. The 1.1 seconds let the series
  // lapse, and the next single point adds just 1. A locked body catches nothing, so the score
  // stays at 36.
  feed(Gold::FIVE_POINTS, 6);
  EXPECT_EQ(game->score(), 5 * 5 + 10);
  stepSeconds(1.1f);
  feed(Gold::ONE_POINT);
  EXPECT_EQ(game->score(), 36);

  game->body()->setBStatus(Body::LOCKED);
  feed(Gold::TEN_POINTS);
  EXPECT_EQ(game->score(), 36);
}

TEST_F(LegacyGameTest, BombsCostTimeDownToOneSecondUnlessTheShieldIsUp) {
  feed(Gold::BOMB);
  EXPECT_EQ(game->timeLeft(), 94);
  // Five tens put the shield up, so the next bomb leaves the clock at 94. They also make exactly
  // 50, the last score checked at the end: the bomb caught before them does not turn the fifth ten
  // into a doubled sixth catch.
  feed(Gold::TEN_POINTS, 5);
  feed(Gold::BOMB);
  EXPECT_EQ(game->timeLeft(), 94);
  EXPECT_GT(game->defendMark()->getOpacity(), 250);

  game->body()->setIsDef(false);
  feed(Gold::BOMB, 30);
  EXPECT_EQ(game->timeLeft(), 1);
  // Stored before the last second runs out, because the result compares against it: 50 is below
  // 150, so the best score must stay.
  DB::getInstance()->setIntData(BEST_SCORE, 150);
  stepSeconds(1);
  EXPECT_EQ(AppManager::getInstance()->state, AppState::Result);
  EXPECT_EQ(DB::getInstance()->getIntData(LAST_SCORE), 50);
  EXPECT_EQ(DB::getInstance()->getIntData(BEST_SCORE), 150);
}

TEST_F(LegacyGameTest, TheMagnetPullsInGoldAlone) {
  feed(Gold::MAGNET);
  const auto gold = drop(Gold::ONE_POINT, {340, 400});
  const auto bomb = drop(Gold::BOMB, {940, 400});
  // The gold is gone after these frames, while the bomb, let go at the same height, still has its
  // exact starting x.
  stepFrames(20);
  EXPECT_TRUE(gold->isRemove());
  EXPECT_EQ(bomb->getPositionX(), 940);
}

TEST_F(LegacyGameTest, APauseHoldsThePiecesAndForgetsAReleasedKey) {
  const auto gold = drop(Gold::ONE_POINT, {100, 600});
  input.keyDown(keys::RIGHT);
  stepSeconds(0.1f);
  press(keys::BACK);
  // RIGHT comes up only after BACK has paused the game, so the release has to be noticed during
  // the pause.
  input.keyUp(keys::RIGHT);
  const Vec2 held = gold->getPosition();
  stepSeconds(1);
  EXPECT_EQ(gold->getPosition(), held);
  EXPECT_NEAR(game->body()->getPositionX(), 700, 0.01);
}

TEST_F(LegacyGameTest, TheCatcherStopsWhenTheWindowLosesTheKeys) {
  host::GoldCatcher application;
  input.keyDown(keys::RIGHT);
  stepSeconds(0.1f);
  // RIGHT is never released in this test, so going to the background must itself stop the catcher.
  // Otherwise the half second below would carry it past 700.
  application.applicationDidEnterBackground();
  application.applicationWillEnterForeground();
  stepSeconds(0.5f);
  EXPECT_NEAR(game->body()->getPositionX(), 700, 0.01);
}

TEST_F(LegacyGameTest, NothingIsUsedAfterItIsGone) {
  drop(Gold::BOMB, {100, 600});
  press(keys::BACK);
  // The test lets go of its own handle first, so that it does not hold on to the layer. The
  // manager then ends before the director, the reverse of the fixture's order, with a bomb in the
  // air and the game paused.
  game = nullptr;
  AppManager::getInstance()->onDestory();
  director.reset();
  EXPECT_EQ(GameUI::getGameUI(), nullptr);
  EXPECT_EQ(AppManager::existing(), nullptr);
  // This check comes last because getInstance() builds a new manager, after which existing() is no
  // longer null. The fixture ends that one.
  EXPECT_EQ(AppManager::getInstance()->currentLayer, nullptr);
}

using LegacyLayerTest = LegacyStageTest;

// Button b sits one panel deeper than a and c, so finding all three takes a walk through the whole
// tree.
constexpr std::string_view THREE_BUTTONS = R"({ "type": "panel", "children": [
    { "type": "button", "name": "a" },
    { "type": "panel", "children": [ { "type": "button", "name": "b" } ] },
    { "type": "button", "name": "c", "at": [5, 0] } ],
  "timeline": { "frames": 60, "tracks": {
    "c": [ { "t": 0, "move": [0, 0] }, { "t": 1, "move": [60, 0] } ] } } })";

TEST_F(LegacyLayerTest, KeysWalkTheButtonsRoundAndTheSelectionStaysAmongThem) {
  struct StartingTooFar : FatherLayer {
    // With three buttons the last index is 2, so 3 has to be brought back into range. The
    // selection then starts on c, and the four keys lead to a, b, a and c, which spells "cabac".
    StartingTooFar() { _selectedIndex = 3; }
  };
  const TempFolder folder;
  FatherLayer* layer = create<StartingTooFar>(false, true, folder.write("a.csb", THREE_BUTTONS));
  scene->addChild(layer);
  std::string visited = layer->getSelectedButton()->getName();
  for (const std::string_view key : {keys::RIGHT, keys::DOWN, keys::LEFT, keys::UP}) {
    input.keyDown(key);
    stepFrames(10);
    input.keyUp(key);
    layer->onKeyReleased(key);  // one press acts once
    visited += layer->getSelectedButton()->getName();
  }
  EXPECT_EQ(visited, "cabac");
  EXPECT_EQ(layer->findByName("a")->getScale(), 1);

  // Plays frames 10 to 40 of 60. At frame 40 the track has moved c by 60 * 40 / 60 = 40, which is
  // added to its own x of 5 and gives 45.
  layer->getLayOut()->runAction(layer->getEditorAction(layer->getPlistName(), 10, 40, 1, false));
  layer->showTipInfo("好");
  stepSeconds(2);
  EXPECT_NEAR(layer->findByName("c")->getPositionX(), 45, 1e-3);
  EXPECT_EQ(layer->getChildren().size(), 1u);
}

TEST_F(LegacyLayerTest, AnActionSpriteDrivesBothItsArmatures) {
  struct Listening : ActionSprite {
    void animationEvent(Armature*, Armature::Event event, const std::string& movement) override {
      if (event == Armature::Event::Complete) completed += movement;
    }
    std::string completed;
  };
  const TempFolder folder;
  bool isLoaded = false;
  // The callback arrives while frames are stepped, so the loop below must keep stepping until it
  // has set the flag.
  Armature::addFileInBackground(folder.write("cat.ExportJson", R"({ "bones": [ { "name": "body" } ],
    "movements": { "idle": { "duration": 1 }, "wave": { "duration": 1 } } })"),
                                [&] { isLoaded = true; });
  while (!isLoaded) stepFrames(1);
  EXPECT_EQ(create<ActionSprite>("cat", 0, "dog"), nullptr);

  const Handle<Listening> sprite = create<Listening>("cat", 0, "cat");
  scene->addChild(sprite);
  // With both set to false the overlay stays on "idle", which is checked below.
  sprite->play("wave", AniSprite::AS_AUTHORED, /*loop=*/0, /*both=*/false);
  sprite->addBone({.name = "hat"}, "body");
  sprite->setAnimationScale(2);
  EXPECT_EQ(sprite->overlayArmature()->currentMovement(), "idle");
  sprite->pauseGame(true);
  stepSeconds(1);
  EXPECT_EQ(sprite->getCurFrameIndex(), 0);
  sprite->pauseGame(false);
  // At scale 2 the one-second movement takes half a second, so 0.6 is enough to complete it,
  // provided the paused second did not count.
  stepSeconds(0.6f);
  EXPECT_EQ(sprite->completed, "wave");
}

}  // namespace
}  // namespace legacy
