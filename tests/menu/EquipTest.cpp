/*
 * Tests the equipment rules directly and then the screen built on them. The rules tests set levels
 * and money in the save and check the order, effect lines and purchases that follow. The screen
 * tests open MyEquip, drag and tap at fixed points and read the tiles and panels back through
 * Layout.
 */
#include "data/DataCompute.h"
#include "menu/equip/EquipGrid.h"
#include "menu/equip/EquipRules.h"
#include "menu/equip/MyEquip.h"
#include "menu/shared/EquipText.h"
#include "tests/support/Save.h"

namespace {

using namespace equiprules;
using engine::Vec2;
using engine::ui::Layout;
using Lines = std::vector<std::string>;

class EquipRulesTest : public SaveTest {};

TEST_F(EquipRulesTest, OwnedPiecesComeFirstByGradeThenLevelThenId) {
  for (const auto& [equip, level] :
       {std::pair{3, 5}, {0, 5}, {7, 6}, {12, 0}, {30, 19}, {41, EQUIP_UNSEEN}, {25, 0}}) {
    SaveData::equipLV.set(equip, level);
  }
  const EquipTable<int> order = displayOrder();
  // Grade outranks level: 12 at level 0 stands before 30 at level 19. Pieces 0 and 3 share grade
  // and level, so the lower id leads. Piece 41, marked EQUIP_UNSEEN, follows the owned ones but
  // precedes the untouched ones, which leaves 40 at the end.
  EXPECT_THAT(std::span(order).first(10), testing::ElementsAre(7, 0, 3, 12, 30, 25, 41, 1, 2, 4));
  EXPECT_EQ(order.back(), 40);
}

TEST_F(EquipRulesTest, EffectLinesCarryTheValuesOfTheLevel) {
  // A piece not owned is described without numbers, while level 0 already shows its values.
  EXPECT_EQ(buildEffectLines(6, NOT_OWNED), (Lines{"开局获得额外的冲刺距离", "跳跃次数增加"}));
  EXPECT_EQ(buildEffectLines(6, 0), (Lines{"开局冲刺300米（不与宠物叠加）", "跳跃次数+1"}));
  EXPECT_EQ(buildEffectLines(10, 2),
            (Lines{"每隔37秒获得点石成金效果", "点石成金效果持续11.5秒", "华星痕才能使用"}));
  EXPECT_EQ(buildEffectLines(29, 10), (Lines{"飞钻出现几率增加0.775%"}));
  EXPECT_EQ(buildNextLevelLines(0, 2),
            (Lines{"表现分增加16%", "方块得分增加320%", "飞圈得分增加16%"}));
}

TEST_F(EquipRulesTest, SlotsAreSoldInOrderAndNothingIsPaidForNothing) {
  // The money is set anew for each call, but the opened slots carry over, so the order of the
  // calls matters. The second slot takes 8888 gold and the third 288 diamonds, with one less being
  // refused. With three open, a further call takes nothing.
  const auto expectPurchase = [](int gold, int diamonds, int slots, int goldLeft, int gemsLeft) {
    SaveData::setGold(gold);
    SaveData::setDiamond(diamonds);
    buyNextSlot();
    EXPECT_EQ(std::tuple(openSlotCount(), SaveData::_gold, SaveData::_diamond),
              std::tuple(slots, goldLeft, gemsLeft));
  };
  expectPurchase(8887, 999, 1, 8887, 999);
  expectPurchase(8888, 999, 2, 0, 999);
  expectPurchase(9999, 287, 2, 9999, 287);
  expectPurchase(9999, 288, 3, 9999, 0);
  expectPurchase(9999, 999, 3, 9999, 999);
}

TEST_F(EquipRulesTest, APieceIsLevelledToItsTopAndCountsOnceAtTheTenthLevel) {
  constexpr int FIRST_GRADE_PIECE = 12;
  SaveData::equipLV.set(FIRST_GRADE_PIECE, 0);
  // The gold pays for exactly ten levels. The next one costs 25 diamonds, so 24 stop the loop
  // there without being spent.
  SaveData::setGold(16500);
  SaveData::setDiamond(24);
  while (buyLevel(FIRST_GRADE_PIECE)) {
  }
  EXPECT_EQ(DataCompute::getEquipLv(FIRST_GRADE_PIECE), 10);
  EXPECT_EQ(std::pair(SaveData::_gold, SaveData::_diamond), std::pair(0, 24));

  SaveData::setDiamond(1000);
  while (buyLevel(FIRST_GRADE_PIECE)) {
  }
  EXPECT_EQ(DataCompute::getEquipLv(FIRST_GRADE_PIECE), EQUIP_MAX_LEVEL);
  // Five levels at 25 and four at 50 lead from the tenth to the top, and 675 diamonds remain when
  // buyLevel refuses.
  EXPECT_EQ(SaveData::_diamond, 1000 - 5 * 25 - 4 * 50);
  EXPECT_EQ(DataCompute::getAchievementProgress(39), 1);
}

class EquipScreenTest : public SaveTest {
 protected:
  static constexpr int INFO_PANEL = 341;
  static constexpr int REPLACE_PANEL = 563;
  static constexpr int TITLE = 371;

  EquipScreenTest() { SaveData::isHelp.fill(false); }

  void open() {
    screen->reinit(gamemenu::MENU_EQUIP, {});
    show(screen);
  }

  Layout tile(int equip) const { return ui.sub("gridOrigin").sub(equip); }
  // The tiles share one parent that moves as a whole, so its y is the distance scrolled.
  float scroll() const { return tile(0).root()->getParent()->getPositionY(); }

  void drag(float distance) {
    // Starts in the gap between tiles, so that a drag does not count as a tap on one. The frame
    // before the release lets the screen see the finger at its new place.
    constexpr Vec2 BETWEEN_TILES{652, 300};
    input.touchDown(0, BETWEEN_TILES);
    input.touchMove(0, BETWEEN_TILES + Vec2{0, distance});
    stepFrames(1);
    input.touchUp(0, BETWEEN_TILES + Vec2{0, distance});
    stepFrames(1);
  }

  engine::Handle<MyEquip> screen = MyEquip::create();
  Layout ui{screen};
};

TEST_F(EquipScreenTest, TheGridScrollsPastAThresholdAndTapsFollowIt) {
  open();
  EXPECT_EQ(tile(41).root()->getPosition(), (Vec2{-175, -774}));
  // A drag of 15 stays below the threshold but is not lost: 10 more make 25, and the grid follows
  // the whole way. Dragging back stops at 0, and the last 400 end at 582, the bottom of the list,
  // instead of 800.
  for (const auto& [distance, expected] :
       {std::pair{15, 0}, {10, 25}, {-100, 0}, {400, 400}, {400, 582}}) {
    drag(distance);
    EXPECT_EQ(scroll(), expected) << "after " << distance;
  }
  EXPECT_FALSE(ui.isVisible(INFO_PANEL));

  tap({590, 540});  // a tile lies here, scrolled out of view
  tap({840, 180});  // the last row ends before this
  stepFrames(1);
  EXPECT_FALSE(ui.isVisible(INFO_PANEL));
  tap({715, 180});
  stepFrames(1);
  EXPECT_EQ(ui.getText(TITLE), "二阶 铜制沙漏");

  // Opening the screen again must undo both the scrolling and the panel.
  open();
  EXPECT_EQ(scroll(), 0);
  EXPECT_FALSE(ui.isVisible(INFO_PANEL));
}

TEST_F(EquipScreenTest, AButtonHeldWhileItsPanelClosesDoesNothing) {
  SaveData::equipLV.set(0, 0);
  SaveData::equipLV.set(1, 0);
  DataCompute::setEquipped(0, 0, 0);
  open();
  const auto pick = [this](Vec2 tile) {
    tap(tile);
    stepFrames(1);
  };
  const auto press = [this](int tag) { tap(ui.get(tag)->convertToWorldSpace({30, 30})); };
  pick({715, 464});
  press(357);
  ASSERT_TRUE(ui.isVisible(REPLACE_PANEL));
  // ENTER goes down while the replace panel is open and comes up only after it has closed and
  // another tile is picked. The late release must not act on the hidden button, so slot 0 keeps
  // piece 0.
  input.keyDown(engine::keys::ENTER);
  press(571);
  pick({840, 464});  // not owned
  input.keyUp(engine::keys::ENTER);
  EXPECT_EQ(DataCompute::getEquipped(0, 0), 0);
}

TEST_F(EquipScreenTest, TilesShowTheirGradeAndLevel) {
  SaveData::equipLV.set(0, 0);
  SaveData::equipLV.set(12, 1);
  SaveData::equipLV.set(24, EQUIP_MAX_LEVEL);
  open();

  const auto isShown = [this](int equip, int frame, const char* part) {
    // Visible in the tree means that the frame around the part is shown as well, so this also
    // confirms the frame chosen for the grade.
    return tile(equip).sub(frame).get(part)->isVisibleInTree();
  };
  EXPECT_TRUE(tile(0).isVisible(880));
  EXPECT_FALSE(isShown(0, 880, "Image_6"));
  EXPECT_TRUE(isShown(12, 872, "Label_8"));
  // The label shows the level plus one, so level 1 reads "+2". Level 0 has no badge, and the top
  // level shows a separate label in place of the number.
  EXPECT_EQ(tile(12).sub(872).getText("Label_8"), "+2");
  EXPECT_TRUE(isShown(24, 862, "Label_8_0"));
  EXPECT_FALSE(isShown(24, 862, "Label_8"));
}

}  // namespace
