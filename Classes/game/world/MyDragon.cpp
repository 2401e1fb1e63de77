/*
 * Builds a dragon as a head and a chain of nested nodes, each segment the child of the one ahead,
 * and bends that chain along the way the head has flown. init creates the whole chain once; run
 * then takes the movement of each frame and only moves and turns what is there. Positions are
 * relative to the segment ahead, so placing one segment carries along those behind it.
 */
#include "game/world/MyDragon.h"

#include <array>

#include "core/Angles.h"

using namespace engine;

namespace {

constexpr int SEGMENT_COUNT = 10;
constexpr int SEGMENT_WITH_CLAWS = 2;
constexpr float SEGMENT_LENGTH = 54;

constexpr std::string_view NEXT_SEGMENT = "body";

constexpr std::array<std::string_view, 5> HEADS{"dragon_tou", "dragon_tou_1", "dragon_tou_3",
                                                "dragon_tou_2", "dragon_tou_4"};

Node* addSegment(Node* ahead, Vec2 position) {
  Node* segment = Node::create();
  segment->setCascading(true);
  segment->setPosition(position);
  segment->addChild(Armature::load("hero/dragon_body.ExportJson", "dragon_shenti"), -1,
                    "dragon_body");
  ahead->addChild(segment, 0, NEXT_SEGMENT);
  return segment;
}

void addClaws(Node* segment) {
  constexpr std::string_view PADDLE = "dragon_shenti_zhua";
  segment->addChild(Armature::load("hero/dragon_claw_front.ExportJson", PADDLE), 1, "claw_a");
  segment->addChild(Armature::load("hero/dragon_claw_behind.ExportJson", PADDLE), -2, "claw_b");
}

// Puts the next segment `trail` behind this one and turns this one's pictures along it.
Node* layNextSegment(Node* segment, Vec2 trail) {
  Node* next = segment->getChildByName(NEXT_SEGMENT);
  next->setPosition(-trail);
  const float heading = angleDegrees(trail, {}) + 90;
  for (Node* part : segment->getChildren()) {
    // Only the pictures turn; turning the segment itself would swing the rest of the chain with
    // it.
    if (part != next) part->setRotation(heading);
  }
  return next;
}

}  // namespace

MyHero::MyDragon* MyHero::MyDragon::create(int variant) {
  return engine::create<MyDragon>(variant);
}

bool MyHero::MyDragon::init(int variant) {
  setCascading(true);
  Armature* head = Armature::load("hero/dragon_head.ExportJson");
  if (variant >= 0 && variant < std::ssize(HEADS)) head->play(HEADS[variant]);
  addChild(head, 1, "head");

  Node* segment = addSegment(this, {});
  for (int i = 0; i < SEGMENT_COUNT; ++i) {
    segment = addSegment(segment, {-SEGMENT_LENGTH, 0});
    if (i == SEGMENT_WITH_CLAWS) addClaws(segment);
  }
  return true;
}

void MyHero::MyDragon::run(Vec2 movement) {
  path.insert(path.begin(), movement);

  Node* segment = getChildByName(NEXT_SEGMENT);
  Vec2 walked;  // along the path since `segment`
  auto move = path.begin();
  while (move != path.end() && segment->getChildByName(NEXT_SEGMENT)) {
    const float excess = (walked + *move).length() - SEGMENT_LENGTH;
    if (excess <= 0) {
      walked += *move++;
      continue;
    }
    // Only part of this move is needed: with (50, 0) walked and a move of (10, 0) the excess is 6,
    // so 0.4 of the move gives a trail of (54, 0). The move's length cannot be zero here, since a
    // zero move adds no excess.
    segment = layNextSegment(segment, walked + *move * (1 - excess / move->length()));
    walked = {};
  }
  // Once the last segment is laid, older movements are dropped, which bounds the path. If the path
  // ran out first, nothing is erased and the segments not reached keep their places.
  path.erase(move, path.end());
}
