/*
 * Gives the shared character shop its pet design and the two overrides that depend on it.
 */
#pragma once

#include "menu/shop/CharacterShop.h"

// The pet shop.
class MyShopPet : public CharacterShop {
 public:
  static MyShopPet* create() { return engine::create<MyShopPet>(); }
  MyShopPet();

 private:
  engine::Sprite* makeUnlockPicture(int pet) const override;
  void showOwnTraits(int pet) const override;
};
