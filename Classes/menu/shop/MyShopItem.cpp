/*
 * Sells fixed packs of goods and two equipment boxes for the prices in two tables. Button handlers
 * only pay, grant and leave a note in _boxResult or _purchaseDone; the next update refreshes the
 * top bar and turns the note into a popup. Each visit starts with reset, which drops old notes
 * before that update can show them.
 */
#include "menu/shop/MyShopItem.h"

#include <utility>

#include "core/notice.h"
#include "data/DataCompute.h"
#include "data/Numbers.h"
#include "data/SaveData.h"
#include "data/task.h"
#include "menu/shared/EquipBox.h"
#include "menu/shared/MyReward.h"
#include "menu/shared/Nodes.h"

struct MyShopItem::Goods {
  int button;
  Price price;
  void (*grant)();
  const char* text;
  const char* icon;
  float iconScale;
};

namespace {

constexpr auto PRICE = "price";  // in each button

constexpr int HEARTS_IN_PACK = 10;
constexpr int ITEMS_IN_PACK = 3;

void grantHearts() {
  DataCompute::setHeartCount(HEARTS_IN_PACK);
}

// The achievement advances by the items received, so one purchase counts as 3.
void grantFlights() {
  SaveData::setCountChaoJiFeiXingOffset(ITEMS_IN_PACK);
  task::setAchievementProgress(ACH_SUPER_FLIGHTS_BOUGHT, ITEMS_IN_PACK);
}

void grantLadders() {
  SaveData::setCountChaoJiFuTiOffset(ITEMS_IN_PACK);
  task::setAchievementProgress(ACH_SUPER_ESCALATORS_BOUGHT, ITEMS_IN_PACK);
}

constexpr MyShopItem::Goods GOODS[] = {
    {25030, Price::diamonds(88), grantHearts, "心x10", "ui_frame_10.png", 1},
    {25070, Price::diamonds(288), grantFlights, "超级飞行x3", "prepare_icon_09.png", 0.5f},
    {25110, Price::diamonds(188), grantLadders, "超级扶梯x3", "prepare_icon_10.png", 1.2f}};

constexpr equipbox::Offer BOXES[] = {{equipbox::BOX_A, dailycap::SHOP_BOX_A, 24946, 36636},
                                     {equipbox::BOX_B, dailycap::SHOP_BOX_B, 24986, 36639}};

}  // namespace

bool MyShopItem::init() {
  if (!ShopScene::init()) return false;
  loadLayout("ui/shop-iteams.json");
  // The handlers outlive this loop, yet may hold references to the entries because GOODS and BOXES
  // have static storage.
  for (const Goods& goods : GOODS) sell(goods.button, goods.price, [this, &goods] { buy(goods); });
  for (const equipbox::Offer& offer : BOXES) {
    sell(offer.button, equipbox::priceOf(offer.box),
         [this, &offer] { _boxResult = equipbox::buy(offer, this); });
  }
  return true;
}

// Every button has a child of the same name for its price, so the lookup goes through the button's
// own sub-layout. The text comes from the same table entry that the handler charges.
void MyShopItem::sell(int button, Price price, std::function<void()> buy) {
  _ui.sub(button).setText(PRICE, floatToText(price.amount));
  bind(_ui.get(button), std::move(buy));
}

void MyShopItem::reset() {
  _boxResult = equipbox::NO_PRIZE;
  _purchaseDone = nullptr;
  equipbox::showSoldOutMarks(_ui, BOXES);
}

// Nothing is granted or noted unless the payment succeeds, so a failed one opens no popup from
// here.
void MyShopItem::buy(const Goods& goods) {
  if (!DataCompute::spend(goods.price)) return;
  goods.grant();
  _purchaseDone = &goods;
}

void MyShopItem::update(float) {
  notice::run();
  refreshTopBar();
  if (_boxResult != equipbox::NO_PRIZE) {
    // The exchange clears the note before the popup is made, so one purchase is handed over once
    // and not again on every frame.
    equipbox::handOver(std::exchange(_boxResult, equipbox::NO_PRIZE), this);
    // The purchase may have changed what is sold out, so the marks are drawn again.
    equipbox::showSoldOutMarks(_ui, BOXES);
  }
  if (_purchaseDone) showPurchase(*std::exchange(_purchaseDone, nullptr));
}

void MyShopItem::showPurchase(const Goods& goods) {
  engine::Sprite* icon = newScaledSprite(goods.icon, goods.iconScale);
  MyReward::showOver(this)->addReward(goods.text, icon, false, true);
}
