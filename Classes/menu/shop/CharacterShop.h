#pragma once

#include <optional>
#include <string_view>

#include "engine/anim/Armature.h"
#include "menu/shop/CharacterCard.h"
#include "menu/shop/LevelUpPanel.h"
#include "menu/shop/ShopScene.h"

// The hero shop and the pet shop: a card for each character, from which it is unlocked, chosen and
// raised. The two differ by their `Design` and by a few pictures and lines.
class CharacterShop : public ShopScene {
 public:
  struct UnlockDialog {
    int root;
    int text;
    int buy;
    std::array<int, 2> close;
  };

  struct Design {
    const Lineup& lineup;
    std::string_view layout;
    CharacterCard::PriceNames priceNames;
    LevelUpPanel levelUp;
    UnlockDialog withPieces;
    int pieceCount;                               // in that dialog
    std::optional<UnlockDialog> withoutPieces{};  // only another screen can ask for it
  };

  bool init() override;
  void update(float dt) override;

 protected:
  explicit CharacterShop(const Design& design) : _design(design), _lineup(design.lineup) {}

  // Unlocks the character if its pieces are complete, and else opens the unlock dialog.
  void offer(int character);

  // For the reward popup.
  virtual engine::Sprite* makeUnlockPicture(int character) const = 0;

  // The part of the level-up panel that the other shop lacks.
  virtual void showOwnTraits(int character) const = 0;

 private:
  static constexpr int NOBODY = -1;

  struct PendingPopup {
    int character = NOBODY;
    bool isNew = false;  // a level-up has just earned the perk
  };

  bool isBusy() const override { return _unlockPending != NOBODY; }
  void reset() override;
  void bindCard(int character);
  void bindLevelUpPanel();
  void bindDialog(const UnlockDialog& dialog);

  // --- Handlers ---
  void choose(int character);
  void unlockOrRaise(int character);
  bool buyUnlock();
  void buyLevel();

  // --- Steps of a frame ---
  void unlock(int character);
  void showLvUp();
  void showChange();
  void showPendingPopup();
  void celebrateLevel();
  void reloadCharacter(int character) const;
  void reloadAllCharacter() const;

  const Design& _design;
  const Lineup& _lineup;
  engine::Armature* _levelUpEffect = nullptr;

  int _current = 0;  // whose card was last pressed
  int _unlockPending = NOBODY;
  bool _lvUpPending = false;
  bool _changePending = false;
  bool _levelUpDone = false;
  PendingPopup _equipInfoPending;
  PendingPopup _skillInfoPending;
};
