/*
 * Checks the node tree and the scene stack by building small trees under the fixture's scene and
 * stepping whole frames of 1/60 s. Unheld nodes are freed and scenes are switched as frames pass,
 * so the results are looked at after stepFrames(). Ticker counts its updates, which shows whether
 * a node ran, was paused or lost its schedule. Nodes that must outlive their parent or the frame
 * are kept in a Handle.
 */
#include "engine/scene/Node.h"

#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using NodeTest = StageTest;

// Runs a closure in every frame.
struct Ticker : Node {
  explicit Ticker(std::function<void(Ticker&)> onUpdate = {}) : onUpdate(std::move(onUpdate)) {
    scheduleUpdate();
  }
  // Counts before the closure runs, since the closure may remove this node or replace the scene.
  void update(float) override {
    ++updates;
    if (onUpdate) onUpdate(*this);
  }

  std::function<void(Ticker&)> onUpdate;
  int updates = 0;
};

std::vector<std::string> childNames(const Node& parent) {
  std::vector<std::string> names;
  for (const Node* child : parent.getChildren()) names.push_back(child->getName());
  return names;
}

TEST_F(NodeTest, LivesUntilTheFrameEndsUnlessHeld) {
  const int before = Node::liveCount();
  Node* parent = Node::create();
  const Handle<Node> child = Node::create();
  parent->addChild(child);
  EXPECT_EQ(Node::liveCount(), before + 2);

  stepFrames(1);
  EXPECT_EQ(Node::liveCount(), before + 1);
  EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(NodeTest, OrdersChildrenByZThenArrival) {
  for (const auto& [name, z] : {std::pair{"a", 1}, {"b", 0}, {"c", 1}, {"b", -1}}) {
    scene->addChild(Node::create(), z, name);
  }
  EXPECT_THAT(childNames(*scene), ElementsAre("b", "b", "a", "c"));

  // The name finds the first match in child order, the b at -1. Raised to 1, it goes after a and
  // c, which had that order before it.
  scene->getChildByName("b")->setLocalZOrder(1);
  EXPECT_THAT(childNames(*scene), ElementsAre("b", "a", "c", "b"));

  scene->removeChildrenByName("b");
  EXPECT_THAT(childNames(*scene), ElementsAre("a", "c"));
}

TEST_F(NodeTest, RefusesAChildThatIsInUse) {
  const LogCapture log;
  Node* child = Node::create();
  scene->addChild(child);
  Node::create()->addChild(child);
  scene->addChild(nullptr);
  EXPECT_EQ(child->getParent(), scene.get());
  EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(NodeTest, RotatesClockwiseAboutItsAnchor) {
  Node* node = Node::create();
  node->setContentSize({40, 20});
  node->setAnchorPoint(ANCHOR_MIDDLE);
  node->setPosition(100, 100);
  node->setRotation(90);
  node->setScale(2);

  // The point is 10 above the centre. Scaled it is 20 up, and the clockwise quarter turn makes
  // that 20 to the right: 100 + 20 = 120.
  const Vec2 topMiddle = node->convertToWorldSpace({20, 20});
  EXPECT_NEAR(topMiddle.x, 120, 1e-3);
  EXPECT_NEAR(topMiddle.y, 100, 1e-3);
  // Scaled and turned, the node reaches 40 up and down but 20 to each side, so 39 up hits and 21
  // right misses. At scale 0 not even the centre can be hit.
  EXPECT_TRUE(node->hitTest({100, 139}));
  EXPECT_FALSE(node->hitTest({121, 100}));
  node->setScale(0);
  EXPECT_FALSE(node->hitTest({100, 100}));
}

TEST_F(NodeTest, MayRemoveItselfAndOthersFromItsOwnCallbacks) {
  const int before = Node::liveCount();
  const Handle<Ticker> later = make<Ticker>();
  // This Ticker empties the scene in the middle of a frame, so later must be skipped in that same
  // frame. The fleeting node leaves in the middle of its own sequence, with the delay still to
  // come.
  scene->addChild(make<Ticker>([](Ticker& self) { self.getParent()->removeAllChildren(); }));
  scene->addChild(later);
  Node* fleeting = Node::create();
  fleeting->runAction(act::sequence({act::removeSelf(), act::delay(1)}));
  scene->addChild(fleeting, -1);

  stepFrames(2);
  EXPECT_EQ(later->updates, 0);
  EXPECT_EQ(Node::liveCount(), before + 1);
}

TEST_F(NodeTest, PauseStopsUpdatesActionsAndTimersUntilItEntersAgain) {
  const Handle<Ticker> node = make<Ticker>();
  int fired = 0;
  node->runAction(act::moveBy(1, {60, 0}));
  node->scheduleOnce([&](float) { ++fired; }, 0.4f);
  scene->addChild(node);
  node->pause();
  stepSeconds(1);
  EXPECT_EQ(node->updates + fired + node->getPositionX(), 0);

  // Without cleanup the action, timer and update survive, and entering lifts the pause: half a
  // second gives 30 updates and half of the 60 points. The removal with cleanup further down drops
  // them for good.
  node->removeFromParent(/*withCleanup=*/false);
  scene->addChild(node);
  stepSeconds(0.5f);
  EXPECT_EQ(node->updates, 30);
  EXPECT_EQ(fired, 1);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);

  node->removeFromParent();
  scene->addChild(node);
  stepSeconds(0.5f);
  EXPECT_EQ(node->updates, 30);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
}

TEST_F(NodeTest, ComposedActionsLoseNoTime) {
  int rounds = 0;
  scene->runAction(act::repeatForever(
      act::sequence({act::spawn({act::moveBy(0.11f, {10, 0}), act::fadeTo(0.05f, 100)}),
                     act::delay(0.14f), act::call([&] { ++rounds; })})));
  // A round takes 0.11 + 0.14 = 0.25 s, as the shorter fade runs beside the move. 10.2 s are 40
  // rounds and 0.2 s, enough for the 41st move, hence 410. Rounding each step up to whole frames
  // would take 7 + 9 = 16 frames a round and finish just 38 rounds in 612 frames.
  stepSeconds(10.2f);
  EXPECT_EQ(rounds, 40);
  EXPECT_NEAR(scene->getPositionX(), 410, 0.01);
  EXPECT_EQ(scene->getOpacity(), 100);
}

TEST_F(NodeTest, ASceneMayReplaceItselfAndIsThenCleanedUp) {
  const Handle<Scene> next = Scene::create();
  const Handle<Ticker> node = make<Ticker>([&](Ticker&) { director.replaceScene(next); });
  scene->addChild(node);
  stepFrames(1);
  EXPECT_EQ(director.getRunningScene(), next.get());
  EXPECT_FALSE(node->isRunning());

  // Shown again, the node stays at one update, because the replaced scene was cleaned up.
  show(scene);
  stepFrames(1);
  EXPECT_EQ(node->updates, 1);
}

TEST_F(NodeTest, AScreenMayStandInTheStackTwice) {
  const Handle<Ticker> node = make<Ticker>();
  const Handle<Scene> shop = Scene::create();
  scene->addChild(node);
  director.pushScene(shop);
  director.pushScene(scene);
  stepFrames(1);

  // The popped scene still stands at the bottom of the stack, so it must not be cleaned up, or its
  // node would miss the second update below.
  director.popScene();
  stepFrames(1);
  EXPECT_EQ(director.getRunningScene(), shop.get());

  director.popScene();
  director.pushScene(shop);
  director.popScene();
  stepFrames(1);
  EXPECT_EQ(director.getRunningScene(), scene.get());
  EXPECT_EQ(node->updates, 2);
}

TEST_F(NodeTest, AReplaceMayBeFollowedByAPushInTheSameFrame) {
  const Handle<Scene> menu = Scene::create();
  const Handle<Scene> popup = Scene::create();
  const Handle<Ticker> node = make<Ticker>();
  menu->addChild(node);
  scene->runAction(act::call([&] {
    director.replaceScene(menu);
    director.pushScene(popup);
  }));
  stepFrames(2);
  EXPECT_EQ(director.getRunningScene(), popup.get());

  director.popScene();
  stepFrames(1);
  EXPECT_EQ(director.getRunningScene(), menu.get());
  // One update, not three: menu did not run while popup covered it.
  EXPECT_EQ(node->updates, 1);
}

TEST_F(NodeTest, AnOverlayThatReplacesItsParentKeepsRunning) {
  Scene* overlay = Scene::create();
  const Handle<Ticker> node = make<Ticker>();
  overlay->addChild(node);
  scene->addChild(overlay);
  // Cleaning up the old scene must not reach overlay, its former child, or node would lose its
  // updates.
  director.replaceScene(overlay);
  stepFrames(2);
  EXPECT_EQ(overlay->getParent(), nullptr);
  EXPECT_EQ(node->updates, 2);
}

TEST_F(NodeTest, ADialogHoldsTheSceneAndTheEndEmptiesTheStage) {
  const Handle<Ticker> node = make<Ticker>();
  scene->addChild(node);
  // The dialog closes itself in its first update, so the scene stands still for one frame and runs
  // in the next.
  director.setDialog(make<Ticker>([&](Ticker&) { director.setDialog(nullptr); }));
  stepFrames(2);
  EXPECT_EQ(node->updates, 1);

  director.end();
  stepFrames(1);
  EXPECT_TRUE(director.hasEnded());
  EXPECT_FALSE(scene->isRunning());
}

}  // namespace
