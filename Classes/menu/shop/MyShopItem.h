#pragma once

#include "menu/shared/BoxOdds.h"
#include "menu/shop/ShopScene.h"

// The item shop: hearts, super flights, super ladders and the two equipment boxes, for diamonds.
class MyShopItem : public ShopScene {
 public:
  struct Goods;

  static MyShopItem* create() { return engine::create<MyShopItem>(); }

  bool init() override;
  void update(float dt) override;

 private:
  bool isBusy() const override { return _boxResult != equipbox::NO_PRIZE || _purchaseDone; }
  void reset() override;
  void sell(int button, Price price, std::function<void()> buy);
  void buy(const Goods& goods);
  void showPurchase(const Goods& goods);

  // What has been paid for and waits for its popup.
  int _boxResult = equipbox::NO_PRIZE;
  const Goods* _purchaseDone = nullptr;
};
