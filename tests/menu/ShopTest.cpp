/*
 * Tests the hero, pet and item shops through their buttons and through the HEROES and PETS rules
 * behind them. A test sets a balance, opens a shop scene, presses widgets and reads the save data,
 * the toast or the reward popup. Refusals are checked against a snapshot of the player's
 * belongings, so a payment without a delivery shows up as well as a delivery without a payment.
 * Balances start at 0 gold and 0 diamonds. Touches without a frame between them imitate several
 * fingers.
 */
#include "Screens.h"
#include "data/DailyCap.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "menu/shop/MyShopCharacter.h"
#include "tests/support/Save.h"

namespace {

using namespace gamemenu;
using engine::Node;
using engine::ui::Layout;
using engine::ui::WidgetId;

constexpr int REWARD_TEXT = 10667;
constexpr int REWARD_CLOSE = 14619;
constexpr int SHOP_CLOSE = 1256;
constexpr int BOX_A = 24946;
constexpr int BOX_B = 24986;
constexpr int HEARTS = 25030;  // ten for 88 diamonds

class ShopTest : public SaveTest {
 protected:
  ShopTest() {
    setFactories(gameFactories());
    engine::frames::addSheet("ui/draw_success.plist");  // as the start-up load would
    SaveData::setGold(0);
    SaveData::setDiamond(0);
  }
  ~ShopTest() override { gamemenu::end(); }

  // The frame after the replacement lets the new scene take over before a widget is looked up in
  // it.
  void open(MenuType shop) {
    replaceScene(shop);
    stepFrames(1);
  }

  Layout ui() const { return {director.getRunningScene()}; }
  // Indexes count from 0 and names from 1: index 2 is kuang_03. The fixed zero limits this to
  // indexes 0 to 8.
  Layout card(int index) const { return ui().sub("kuang_0" + std::to_string(index + 1)); }

  // No frame passes.
  void touch(const Node* widget) {
    tap(widget->convertToWorldSpace(widget->getContentSize().centre()));
  }

  // The frame lets the shop act on the touch; use touch alone when several must fall into the same
  // frame.
  void press(const Node* widget) {
    touch(widget);
    stepFrames(1);
  }
  void press(WidgetId id) { press(ui().get(id)); }
  void pressCard(int index) { press(card(index).get("intensify_button")); }

  // Empty when none is shown.
  std::string takeToast() {
    engine::Scene* shop = director.getRunningScene();
    const auto* toast = static_cast<engine::Label*>(shop->getChildByTag(DataCompute::TOAST_TAG));
    shop->removeChildrenByTag(DataCompute::TOAST_TAG);
    return toast ? toast->getString() : "";
  }

  // Everything that a purchase can change.
  static std::vector<int> belongings() {
    std::vector<int> all = {SaveData::_gold,
                            SaveData::_diamond,
                            DataCompute::getHeartCount(),
                            SaveData::_countChaoJiFeiXing,
                            SaveData::_countChaoJiFuTi,
                            SaveData::_selectHero,
                            SaveData::_selectPet};
    for (const auto* family : {&SaveData::heroLV, &SaveData::hero_piece, &SaveData::petLV,
                               &SaveData::pet_piece, &SaveData::equipLV, &SaveData::achievement}) {
      for (int i = family->first(); i <= family->last(); ++i) all.push_back(family->get(i));
    }
    return all;
  }

  // The snapshot must be taken before the press. An empty toast stands for a press that is ignored
  // without a message.
  void expectRefusal(const Node* button, const std::string& toast) {
    const std::vector<int> before = belongings();
    press(button);
    EXPECT_EQ(takeToast(), toast);
    EXPECT_EQ(belongings(), before);
    EXPECT_EQ(ui().find(REWARD_CLOSE), nullptr);
  }
};

TEST_F(ShopTest, ACoinShortOfAHeroOrALevelChangesNothing) {
  // Five pieces lower this hero's price from 48888 to 36660 gold, so 36659 is one coin short.
  SaveData::hero_piece.set(1, 5);
  SaveData::setDiamond(1499);
  SaveData::setGold(36659);
  open(MENU_SHOP_HERO);
  expectRefusal(card(2).get("intensify_button"), "钻石不足！");
  expectRefusal(card(2).get("Button_12"), "");

  pressCard(1);
  expectRefusal(ui().get(6616), "金币不足！");
  // The popup stays open after a refusal, so it has to be closed before the next card can be
  // pressed.
  EXPECT_TRUE(ui().isVisible(6608));
  press(6618);

  // The first level costs 500.
  SaveData::setGold(499);
  pressCard(0);
  expectRefusal(ui().get(5002), "金币不足！");
  press(4933);

  // At level 29 no gold level is left, and what the panel still sells is refused for want of
  // diamonds at 49.
  SaveData::heroLV.set(1, 29);
  SaveData::setDiamond(49);
  pressCard(1);
  expectRefusal(ui().get(12724), "钻石不足！");
}

TEST_F(ShopTest, ACoinShortOfAPetOrALevelChangesNothing) {
  // Four pieces bring this pet's price down to 12710 gold.
  SaveData::pet_piece.set(1, 4);
  SaveData::setGold(12709);
  open(MENU_SHOP_PET);
  expectRefusal(card(2).get("intensify_button"), "金币不足！");
  expectRefusal(card(2).get("Button_12"), "");

  pressCard(1);
  expectRefusal(ui().get(6701), "金币不足！");
  press(6705);

  SaveData::setGold(499);
  pressCard(0);
  expectRefusal(ui().get(5910), "金币不足！");
}

TEST_F(ShopTest, ADiamondShortOfAnyGoodsChangesNothingButTheDaysTries) {
  open(MENU_SHOP_ITEM);
  for (const auto& [button, price] :
       {std::pair{25030, 88}, {25070, 288}, {25110, 188}, {BOX_A, 388}, {BOX_B, 158}}) {
    // One diamond below the price is the closest balance that must still be refused.
    SaveData::setDiamond(price - 1);
    expectRefusal(ui().get(button), "钻石不足！");
  }
  // A press on a box uses up one of the day's tries even when the purchase is refused.
  EXPECT_EQ(dailycap::usesToday(dailycap::SHOP_BOX_A), 1);
  EXPECT_EQ(dailycap::usesToday(dailycap::SHOP_BOX_B), 1);
}

TEST_F(ShopTest, NoButtonComesBetweenAPaymentAndItsDelivery) {
  SaveData::setGold(100000);
  SaveData::setDiamond(3000);
  open(MENU_SHOP_HERO);
  // Two presses on one hero, one on another and one on the close button arrive in a single frame.
  // Only the first may count: one payment of 48888, and no diamonds for hero 2.
  for (const int hero : {1, 1, 2}) touch(card(hero).get("intensify_button"));
  touch(ui().get(SHOP_CLOSE));
  stepFrames(1);
  EXPECT_EQ(DataCompute::getHeroLv(1), 0);
  EXPECT_EQ(SaveData::_gold, 100000 - 48888);
  EXPECT_EQ(SaveData::_diamond, 3000);

  open(MENU_SHOP_ITEM);
  for (const int button : {BOX_A, BOX_B, SHOP_CLOSE}) touch(ui().get(button));
  stepFrames(1);
  EXPECT_EQ(DataCompute::getAchievementProgress(38), 1);
  // Box B would have taken another 158.
  EXPECT_EQ(SaveData::_diamond, 3000 - 388);
}

TEST_F(ShopTest, EachBoxStopsAtItsOwnDailyCap) {
  open(MENU_SHOP_ITEM);
  // Refused presses count as tries, so the cap is reached without spending anything. The message
  // then changes although 1000 diamonds would be enough, while box B still sells on its own count.
  for (int i = 0; i < dailycap::USES_PER_DAY; ++i) expectRefusal(ui().get(BOX_A), "钻石不足！");
  SaveData::setDiamond(1000);
  expectRefusal(ui().get(BOX_A), "今日次数已经用完！");
  press(BOX_B);
  EXPECT_EQ(SaveData::_diamond, 1000 - 158);
}

// The popup stood still for good on the shop that was left under it, and came back with the shop.
TEST_F(ShopTest, APopupLeftOnTheShopIsGoneWhenTheShopOpensAgain) {
  // Exactly the price of the hearts, so the purchase succeeds and its popup is left open when the
  // next shop replaces this one.
  SaveData::setDiamond(88);
  open(MENU_SHOP_ITEM);
  press(HEARTS);
  ASSERT_NE(ui().find(REWARD_CLOSE), nullptr);
  open(MENU_SHOP_PET);
  open(MENU_SHOP_ITEM);
  EXPECT_EQ(ui().find(REWARD_CLOSE), nullptr);
}

TEST_F(ShopTest, WithOneTopPieceLeftBoxBPaysGoldAndBoxASellsOut) {
  constexpr int LAST_PIECE = 3;
  SaveData::equipLV.fill(0);
  // Level 0 counts as owned, so this is the one piece still missing.
  SaveData::equipLV.set(LAST_PIECE, NOT_OWNED);
  SaveData::setDiamond(2000);
  // A fixed seed makes the draws repeatable.
  engine::seedRandom(1);
  open(MENU_SHOP_ITEM);

  press(BOX_B);
  EXPECT_GE(SaveData::_gold, 5000);
  // Gold started at 0, so the amount in the text must equal the whole balance.
  EXPECT_EQ(ui().getText(REWARD_TEXT), "金币x" + std::to_string(SaveData::_gold));
  press(REWARD_CLOSE);
  EXPECT_FALSE(ui().isVisible(36636) || ui().isVisible(36639));

  press(BOX_A);
  // With one piece missing, box A has nothing else to give.
  EXPECT_EQ(ui().getText(REWARD_TEXT), EQUIP_NAME[LAST_PIECE]);
  EXPECT_TRUE(ui().isVisible(10648));  // the top grade's frame
  EXPECT_TRUE(DataCompute::isEquipNew(LAST_PIECE));
  press(REWARD_CLOSE);
  EXPECT_TRUE(ui().isVisible(36636) && ui().isVisible(36639));
  // 2000 - 158 - 388 leaves 1454 diamonds, enough for either box. The presses are ignored because
  // the boxes are sold out, not for lack of money.
  expectRefusal(ui().get(BOX_A), "");
  expectRefusal(ui().get(BOX_B), "");
}

TEST_F(ShopTest, AnotherScreenCanOfferAHeroThatHasNoCard) {
  open(MENU_SHOP_HERO);
  auto* shop = static_cast<MyShopCharacter*>(findScene(MENU_SHOP_HERO));
  shop->buyCharacter(3);
  stepFrames(1);
  EXPECT_EQ(ui().getText(46978), "立即获得刀影先锋,现在购买只需要1500钻石！");
  expectRefusal(ui().get(46973), "钻石不足！");
  SaveData::setDiamond(1500);
  press(46973);
  EXPECT_FALSE(ui().isVisible(46967));
  EXPECT_EQ(SaveData::_selectHero, 3);
  EXPECT_EQ(SaveData::_diamond, 0);
  press(REWARD_CLOSE);

  // Gold is still 0 and the diamonds are spent, so the pieces alone must unlock this hero, without
  // an offer to confirm.
  SaveData::hero_piece.set(4, 40);
  shop->buyCharacter(4);
  stepFrames(1);
  EXPECT_EQ(DataCompute::getHeroLv(4), 0);
}

TEST_F(ShopTest, LevelsEndAtTheTopAndLeaveOwnedEquipmentAsItIs) {
  SaveData::setGold(10000);
  SaveData::setDiamond(10000);
  SaveData::petLV.set(0, 28);
  // Reaching level 29 brings the pet's equipment. The player already has it at level 4, which must
  // not be reset to that of a new piece.
  SaveData::equipLV.set(PET_EQUIP_ID[0], 4);
  EXPECT_TRUE(PETS.buyLevel(0));
  EXPECT_EQ(DataCompute::getEquipLv(PET_EQUIP_ID[0]), 4);

  const std::vector<int> before = belongings();
  // The pet is now at the top: the purchase reports false and takes nothing, although money is
  // left.
  EXPECT_FALSE(PETS.buyLevel(0));
  EXPECT_EQ(belongings(), before);
}

TEST_F(ShopTest, TheMilestoneNamesWhatComesNext) {
  // Milestones lie at levels 9, 19 and 29. The text counts the levels still to go, as 9 - 7 = 2,
  // and drops the count when the next level reaches the milestone. At 29 nothing follows.
  const std::pair<int, const char*> cases[] = {{7, "再升2级生命+1"},
                                               {8, "生命+1"},
                                               {9, "再升10级获得装备"},
                                               {18, "获得稀有装备"},
                                               {19, "再升10级开启技能"},
                                               {28, "开启觉醒技能"},
                                               {29, ""}};
  for (const auto& [level, text] : cases) {
    SaveData::heroLV.set(0, level);
    EXPECT_EQ(HEROES.milestone(0), text);
  }
  // A pet has a single milestone at level 29, so from level 0 the count is 29.
  EXPECT_EQ(PETS.milestone(0), "再升29级获得装备");
}

TEST_F(ShopTest, TheDotMarksMostPiecesOrFiveAffordableLevelsOfTheChosenOne) {
  const struct {
    int level, pieces, gold;
    bool isChosen, hasDot;
  } cases[] = {{NOT_OWNED, 7, 99999, false, false}, {NOT_OWNED, 8, 0, false, true},
               {0, 0, 3499, true, false},           {0, 0, 3500, true, true},
               {0, 10, 3500, false, false},         {28, 0, 3300, true, true},
               {29, 0, 99999, true, false}};
  for (const auto& hero : cases) {
    SaveData::heroLV.set(1, hero.level);
    SaveData::hero_piece.set(1, hero.pieces);
    SaveData::setGold(hero.gold);
    SaveData::setSelectHero(hero.isChosen ? 1 : 0);
    // The difference of the two addresses is the index of the failing case.
    EXPECT_EQ(HEROES.deservesDot(1), hero.hasDot) << "case " << &hero - cases;
  }
}

}  // namespace
