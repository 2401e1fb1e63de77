#include <array>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;

constexpr float STRIDE = 10;  // points a step
constexpr Vec2 START{100, 50};
constexpr std::array FRACTIONS{0.0f, 0.25f, 0.5f, 0.75f};

// A node on stage that has moved STRIDE to the right in each of the last few steps.
struct InterpolationTest : StageTest {
  InterpolationTest() { placeAndMove(); }

  void placeAndMove() {
    node->setPosition(START);
    scene->addChild(node);
    for (int step = 0; step < 3; ++step) moveAndStep({STRIDE, 0});
  }

  void startOver() {
    director.reset();
    scene = Scene::create();
    show(scene);
    node = Node::create();
    placeAndMove();
  }

  // Moves the node, kept where it stands, under a new node on the stage.
  Node* moveUnderNewParent(bool withCleanup = false) {
    Node* parent = Node::create();
    scene->addChild(parent);
    node->removeFromParent(withCleanup);
    parent->addChild(node);
    return parent;
  }

  void moveAndStep(Vec2 offset) {
    node->setPosition(node->getPosition() + offset);
    stepFrames(1);
  }

  Vec2 drawnAt(float stepFraction) const {
    const Affine world = node->toWorldAt(stepFraction);
    return {world.tx, world.ty};
  }

  // Where a picture between the last two steps shows the node, wherever it lies between them.
  void expectDrawnWhereItIs() const {
    for (float fraction : FRACTIONS) {
      EXPECT_EQ(drawnAt(fraction), node->convertToWorldSpace({})) << fraction;
    }
  }

  // On the straight way across the screen from `way` points to the left of where it is now.
  void expectDrawnComingAcross(float way) const {
    const Vec2 now = node->convertToWorldSpace({});
    for (float fraction : FRACTIONS) {
      EXPECT_NEAR(drawnAt(fraction).x, now.x - way * (1 - fraction), 1e-3) << fraction;
      EXPECT_EQ(drawnAt(fraction).y, now.y) << fraction;
    }
  }

  Handle<Node> node = Node::create();
};

TEST_F(InterpolationTest, ASteadyMotionIsDrawnInBetweenAndAtOneExactlyAsItIs) {
  node->setRotation(10);
  node->setScale(2);
  moveAndStep({STRIDE, 0});
  node->setRotation(40);
  node->setScale(2.5f, 3);
  moveAndStep({STRIDE, 0});
  for (float fraction : FRACTIONS) {
    const Affine expected =
        Affine::placement(node->getPosition() - Vec2{STRIDE * (1 - fraction), 0},
                          10 + 30 * fraction, Vec2{2, 2} + Vec2{0.5f, 1} * fraction);
    const Affine drawn = node->toWorldAt(fraction);
    for (auto part : {&Affine::a, &Affine::b, &Affine::c, &Affine::d, &Affine::tx, &Affine::ty}) {
      EXPECT_NEAR(drawn.*part, expected.*part, 1e-4) << fraction;
    }
  }
  // At the last step, past it, or at no fraction at all, as a broken clock would give.
  for (float fraction : {1.0f, 1.5f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
    EXPECT_EQ(node->toWorldAt(fraction), node->toWorld()) << fraction;
  }
}

TEST_F(InterpolationTest, AStillLayerTakesItsChildrenAlongAndAnythingUnmovedIsWhereItIs) {
  Node* child = Node::create();
  child->setPosition(5, 5);
  node->addChild(child);
  Node* still = Node::create();
  scene->addChild(still);
  moveAndStep({STRIDE, 0});
  moveAndStep({STRIDE, 0});
  EXPECT_FLOAT_EQ(child->toWorldAt(0.5f).tx, drawnAt(0.5f).x + 5);
  EXPECT_EQ(still->toWorldAt(0), still->toWorld());
}

// A layer moves and the node in it moves back, so that the node and all that it holds stand still
// on the screen, each with a space of its own to pass on.
TEST_F(InterpolationTest, WhatStandsStillOnTheScreenInAMovingLayerIsDrawnWhereItIs) {
  Node* layer = moveUnderNewParent();
  Node* still = Node::create();
  node->addChild(still);
  Node* child = Node::create();
  child->setPosition(5, 5);
  still->addChild(child);
  stepFrames(2);
  layer->setPositionX(layer->getPositionX() + STRIDE);
  node->setPositionX(node->getPositionX() - STRIDE);
  stepFrames(1);
  for (const Node* held : {node.get(), still, child}) {
    for (float fraction : FRACTIONS) {
      const Affine drawn = held->toWorldAt(fraction);
      EXPECT_EQ(Vec2(drawn.tx, drawn.ty), held->convertToWorldSpace({})) << fraction;
    }
  }
}

TEST_F(InterpolationTest, TurnsTheShortWayRound) {
  node->setRotation(179);
  moveAndStep({});
  node->setRotation(-179);
  stepFrames(1);
  const Affine halfway = node->toWorldAt(0.5f);
  EXPECT_NEAR(halfway.a, -1, 1e-5);  // 180 degrees, not 0
  EXPECT_NEAR(halfway.b, 0, 1e-5);
}

TEST_F(InterpolationTest, WhatJumpedInTheLastStepIsDrawnWhereItIs) {
  const std::vector<std::pair<std::string, std::function<void()>>> jumps{
      {"a teleport",
       [this] {
         moveAndStep({0, 400});
       }},
      {"a wrap round a row of 1620 points",
       [this] {
         moveAndStep({1620 - STRIDE, 0});
       }},
      {"a turn over a quarter",
       [this] {
         node->setRotation(120);
         moveAndStep({STRIDE, 0});
       }},
      {"a mirroring",
       [this] {
         node->setScale(-1, 1);
         moveAndStep({STRIDE, 0});
       }},
      {"a move to another parent, cleaned up on the way",
       [this] {
         moveUnderNewParent(true);
         moveAndStep({STRIDE, 0});
       }},
      {"a return from a pool",
       [this] {
         node->removeFromParent();
         moveAndStep({STRIDE, 0});
         node->setPosition(START);
         scene->addChild(node);
         moveAndStep({STRIDE, 0});
       }},
      {"a new node",
       [this] {
         node = Node::create();
         node->setPosition(START);
         scene->addChild(node);
         stepFrames(1);
       }},
      {"a hidden node shown again",
       [this] {
         node->setVisible(false);
         moveAndStep({STRIDE, 0});
         node->setVisible(true);
         moveAndStep({STRIDE, 0});
       }},
      {"a node in a hidden layer shown again",
       [this] {
         Node* layer = moveUnderNewParent();
         layer->setVisible(false);
         moveAndStep({STRIDE, 0});
         moveAndStep({STRIDE, 0});
         layer->setVisible(true);
         moveAndStep({STRIDE, 0});
       }},
      {"a new scene",
       [this] {
         const Handle<Scene> next = Scene::create();
         node->removeFromParent();
         next->addChild(node);
         moveAndStep({STRIDE, 0});
         node->setPositionX(node->getPositionX() + STRIDE);
         show(next);
       }},
      {"a dialog",
       [this] {
         node->removeFromParent();
         moveAndStep({STRIDE, 0});
         node->setPositionX(node->getPositionX() + STRIDE);
         director.setDialog(node);
         stepFrames(1);
       }},
  };
  for (const auto& [name, jump] : jumps) {
    SCOPED_TRACE(name);
    startOver();
    jump();
    expectDrawnWhereItIs();
  }
}

// In the last step a layer moves, and the node in it moves or comes on stage. The node is drawn on
// the way between its screen places, and where it is now when that way is a jump.
TEST_F(InterpolationTest, WhereANodeIsDrawnIsDecidedOnTheScreen) {
  struct Case {
    std::string name;
    float layerMove;
    std::function<void(Node& layer)> lastStep;  // after the layer's move
    float drawnWay;                             // on the screen, or 0 for a jump
  };
  const auto ownMove = [this](float x) {
    return [this, x](Node&) { node->setPositionX(node->getPositionX() + x); };
  };
  const std::vector<Case> cases{
      {"a child that jumps back in a layer that moves on", -90, ownMove(240), 150},
      {"a row recycled in a list that scrolls", -99, ownMove(-500), 0},
      {"a child and its layer that each move less than a jump, but more together", 150,
       ownMove(150), 0},
      {"a child that moves against its layer", 150, ownMove(-150), 0},
      {"a new node in a moving layer", STRIDE,
       [this](Node& layer) {
         node = Node::create();
         node->setPosition(START);
         layer.addChild(node);
       },
       STRIDE},
  };
  for (const auto& [name, layerMove, lastStep, drawnWay] : cases) {
    SCOPED_TRACE(name);
    startOver();
    Node* layer = moveUnderNewParent();
    stepFrames(2);
    layer->setPositionX(layer->getPositionX() + layerMove);
    lastStep(*layer);
    stepFrames(1);
    expectDrawnComingAcross(drawnWay);
  }
}

// In the last step a layer moves, and then the node leaves it for another layer, which may move
// too. Kept running where it stands on the screen, the node is drawn on its way there. Cleaned up
// on the way, put back into its layer elsewhere, as from a pool, or taken out of a hidden layer, it
// is new on stage and stands with its layer.
TEST_F(InterpolationTest, ANodeMovedToAnotherParentIsDrawnOnItsWayOnTheScreen) {
  struct Case {
    std::string name;
    float fromMove;  // of the layer that the node leaves, before it does
    float toMove;    // of the other
    std::function<void(Node& from, Node& to)> move;
    float drawnWay;  // on the screen
    bool isFromHidden = false;
  };
  const auto keepingScreenPlace = [this](bool withCleanup) {
    return [this, withCleanup](Node&, Node& to) {
      const Vec2 screenPlace = node->convertToWorldSpace({});
      node->removeFromParent(withCleanup);
      to.addChild(node);
      node->setPosition(to.convertToNodeSpace(screenPlace));
    };
  };
  const auto backElsewhere = [this](Node& from, Node&) {
    node->removeFromParent(false);
    from.addChild(node);
    node->setPositionX(node->getPositionX() + 5 * STRIDE);
  };
  const std::vector<Case> cases{
      {"from a moving layer into a still one", STRIDE, 0, keepingScreenPlace(false), STRIDE},
      {"from a still layer into a moving one", 0, STRIDE, keepingScreenPlace(false), 0},
      {"from a layer into one that moves against it", STRIDE, -STRIDE, keepingScreenPlace(false),
       STRIDE},
      {"cleaned up on the way", STRIDE, 0, keepingScreenPlace(true), 0},
      {"back into its layer elsewhere", STRIDE, 0, backElsewhere, STRIDE},
      {"out of a hidden layer", STRIDE, 0, keepingScreenPlace(false), 0, true},
  };
  for (const auto& [name, fromMove, toMove, move, drawnWay, isFromHidden] : cases) {
    SCOPED_TRACE(name);
    startOver();
    Node* from = moveUnderNewParent();
    Node* to = Node::create();
    scene->addChild(to);
    from->setVisible(!isFromHidden);
    stepFrames(2);
    from->setPositionX(from->getPositionX() + fromMove);
    to->setPositionX(to->getPositionX() + toMove);
    move(*from, *to);
    stepFrames(1);
    expectDrawnComingAcross(drawnWay);
  }
}

TEST_F(InterpolationTest, AStandstillIsDrawnWhereItIsAndTheFirstStepAfterItFromThere) {
  node->runAction(act::moveBy(1, {60 * STRIDE, 0}));
  stepFrames(2);
  node->pause();
  stepFrames(1);
  expectDrawnWhereItIs();

  node->resume();
  stepFrames(1);
  EXPECT_FLOAT_EQ(drawnAt(0.5f).x, node->getPositionX() - STRIDE / 2);

  director.stopAnimation();
  stepFrames(1);
  expectDrawnWhereItIs();
  director.startAnimation();
}

}  // namespace
