#pragma once

#include "menu/shop/CharacterShop.h"

// The hero shop.
class MyShopCharacter : public CharacterShop {
 public:
  static MyShopCharacter* create() { return engine::create<MyShopCharacter>(); }
  MyShopCharacter();

  // For another screen, once it has pushed this one: offers a hero that is not owned.
  void buyCharacter(int hero) { offer(hero); }

 private:
  engine::Sprite* makeUnlockPicture(int hero) const override;
  void showOwnTraits(int hero) const override;
};
