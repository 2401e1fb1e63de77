#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "menu/shop/Lineup.h"

// One hero's or pet's card in its shop: a view that is made whenever it is needed.
class CharacterCard {
 public:
  // Its buttons. Of each pair one is shown: "on" once the thing has been earned.
  static constexpr auto CHOOSE = "Button_12";
  static constexpr auto UNLOCK_OR_RAISE = "intensify_button";
  static constexpr auto EQUIP_ON = "equip-on";
  static constexpr auto EQUIP_OFF = "equip-off";
  static constexpr auto SKILL_ON = "skill-on";
  static constexpr auto SKILL_OFF = "skill-off";

  // The two shops' layouts name the unlock price differently.
  struct PriceNames {
    std::string_view icon;
    std::string_view amount;
  };

  CharacterCard(const engine::ui::Layout& shop, const Lineup& lineup, int character);

  engine::Node* button(std::string_view name) const { return _card.get(name); }

  // Once: what never changes, such as the name and the exclusive equipment.
  void introduce() const;

  void refresh(const PriceNames& priceNames) const;

 private:
  void introducePerk(std::string_view on, std::string_view off, int level,
                     engine::Sprite* (*makeIcon)(int), int iconId) const;
  void showOffer(const PriceNames& priceNames) const;
  void showLevel() const;
  void showEither(bool isFirst, std::string_view first, std::string_view second) const;

  engine::ui::Layout _card;
  const Lineup& _lineup;
  int _character;
};
