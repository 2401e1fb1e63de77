/*
 * Runs a shop of characters through button handlers and a frame update. Most presses only leave a
 * flag or an index, which the next update clears and acts on by unlocking a character or opening a
 * panel, dialog or popup. Choosing a character and buying a level change the lineup within the
 * handler itself. The steps share _current, the character last pressed or offered: purchases, the
 * level-up panel and the unlock dialog all work on it.
 */
#include "menu/shop/CharacterShop.h"

#include <fmt/format.h>

#include <utility>

#include "core/gamemenu.h"
#include "core/notice.h"
#include "data/Numbers.h"
#include "menu/shared/MyReward.h"
#include "menu/shop/PerkPopups.h"

using namespace engine;

namespace {

constexpr int ITEM_SHOP_BUTTON = 8;
constexpr auto DIALOG_PORTRAIT_PREFIX = "Image_52_";

constexpr Vec2 FLASH_PLACE{340, 190};
constexpr int FLASH_Z = 10;

// The end of a dialog's sentence.
std::string spellOut(Price price) {
  return floatToText(price.amount) + (price.currency == CURRENCY_DIAMOND ? "钻石！" : "金币！");
}

}  // namespace

// --- Building and entering ---

bool CharacterShop::init() {
  if (!ShopScene::init()) return false;
  // Comes before the bindings, which look up their widgets in the loaded layout.
  loadLayout(_design.layout);
  bind(_ui.get(ITEM_SHOP_BUTTON), [this] { detourTo(gamemenu::MENU_SHOP_ITEM_ALT); });
  for (int character = 0; character < _lineup.offered; ++character) bindCard(character);
  bindLevelUpPanel();
  bindDialog(_design.withPieces);
  if (_design.withoutPieces) bindDialog(*_design.withoutPieces);

  _levelUpEffect = Armature::load("effect/Animation_levelup.ExportJson");
  _levelUpEffect->setPosition(FLASH_PLACE);
  addChild(_levelUpEffect, FLASH_Z);
  return true;
}

void CharacterShop::bindCard(int character) {
  using Card = CharacterCard;
  // The card lives only for this call, so the handlers capture the character's index and not the
  // card.
  const Card card(_ui, _lineup, character);
  card.introduce();
  bind(card.button(Card::CHOOSE), [=, this] { choose(character); });
  bind(card.button(Card::UNLOCK_OR_RAISE), [=, this] { unlockOrRaise(character); });
  for (const auto name : {Card::EQUIP_ON, Card::EQUIP_OFF})
    bind(card.button(name), [=, this] { _equipInfoPending = {character}; });
  if (!_lineup.hasSkills()) return;
  for (const auto name : {Card::SKILL_ON, Card::SKILL_OFF})
    bind(card.button(name), [=, this] { _skillInfoPending = {character}; });
}

void CharacterShop::bindLevelUpPanel() {
  const LevelUpPanel& panel = _design.levelUp;
  for (const int pay : {panel.payGold.button, panel.payDiamonds.button})
    bind(_ui.get(pay), [this] { buyLevel(); });
  bind(_ui.get(panel.close), [this] { _ui.setVisible(_design.levelUp.root, false); });
}

void CharacterShop::bindDialog(const UnlockDialog& dialog) {
  // Copies the root's number, so the handler doesn't depend on the dialog reference after this
  // call.
  const auto hide = [this, root = dialog.root] { _ui.setVisible(root, false); };
  for (const int close : dialog.close) bind(_ui.get(close), hide);
  bind(_ui.get(dialog.buy), [this, hide] {
    // A failed payment leaves the dialog open.
    if (buyUnlock()) hide();
  });
}

// Drops pending work and hides what was open, so that nothing from before shows up in the next
// frame. _current keeps its value. The cards are refreshed last, from the lineup's present state.
void CharacterShop::reset() {
  _unlockPending = NOBODY;
  _lvUpPending = _changePending = _levelUpDone = false;
  _equipInfoPending = _skillInfoPending = {};
  _levelUpEffect->setVisible(false);
  _ui.setVisible(_design.levelUp.root, false);
  _ui.setVisible(_design.withPieces.root, false);
  if (_design.withoutPieces) _ui.setVisible(_design.withoutPieces->root, false);
  removeChildrenByName(PERK_POPUP);
  reloadAllCharacter();
}

// --- Handlers ---

void CharacterShop::choose(int character) {
  // Pressing the card already chosen, or one not owned, changes nothing.
  if (character == _lineup.chosen || !_lineup.isOwned(character)) return;
  _lineup.choose(character);
  reloadAllCharacter();
}

// An owned character leads to the level-up panel, and one with some or all of its pieces goes
// through offer(). With no pieces the purchase is tried at once, without a dialog. _current is set
// first because buyUnlock() and the panel read it.
void CharacterShop::unlockOrRaise(int character) {
  _current = character;
  if (_lineup.isOwned(character))
    _lvUpPending = true;
  else if (_lineup.hasAllPieces(character) || _lineup.pieces(character) > 0)
    offer(character);
  else
    buyUnlock();
}

// Pieces are never used up, whether they pay for all or lower the price.
void CharacterShop::offer(int character) {
  // Set here as well, since a derived shop can call this without a card having been pressed.
  _current = character;
  if (_lineup.hasAllPieces(character))
    _unlockPending = character;
  else
    _changePending = true;
}

// Takes the payment only. The pending index then makes isBusy() true, so bound buttons ignore
// presses until update() has handed the character over, and a second press can't pay again.
bool CharacterShop::buyUnlock() {
  if (!DataCompute::spend(_lineup.cost(_current))) return false;
  _unlockPending = _current;
  return true;
}

void CharacterShop::buyLevel() {
  if (!_lineup.buyLevel(_current)) return;
  const int level = _lineup.level(_current);
  // Compared for equality, so the popup is announced only on the level that earns the perk: with
  // an equipLevel of 5, reaching 5 opens it and reaching 6 does not.
  if (level == _lineup.equipLevel[_current]) _equipInfoPending = {_current, true};
  if (_lineup.hasSkills() && level == _lineup.skillLevel[_current])
    _skillInfoPending = {_current, true};
  _levelUpDone = true;
}

// --- Frames ---

void CharacterShop::update(float) {
  notice::run();
  // The exchange clears the index before unlock() runs, so one payment unlocks once. This precedes
  // the panels and popups below, which then see the character as raised.
  if (_unlockPending != NOBODY) unlock(std::exchange(_unlockPending, NOBODY));
  refreshTopBar();
  if (std::exchange(_lvUpPending, false)) showLvUp();
  if (std::exchange(_changePending, false)) showChange();
  showPendingPopup();
  if (std::exchange(_levelUpDone, false)) celebrateLevel();
}

void CharacterShop::unlock(int character) {
  _lineup.raise(character, 1);
  _lineup.choose(character);
  // All the cards are refreshed, because the one chosen before has to lose its marks.
  reloadAllCharacter();
  MyReward::showOver(this)->addReward(makeUnlockPicture(character));
}

void CharacterShop::showLvUp() {
  _design.levelUp.show(_ui, _lineup, _current);
  showOwnTraits(_current);
}

void CharacterShop::showChange() {
  const int pieces = _lineup.pieces(_current);
  const std::string price = spellOut(_lineup.cost(_current));
  // The dialog without pieces is used only when the count is 0 and the design has one. A design
  // that lacks it falls back to the other dialog, showing "x 0", so the empty optional is never
  // dereferenced.
  const bool countsPieces = pieces > 0 || !_design.withoutPieces;
  const UnlockDialog& dialog = countsPieces ? _design.withPieces : *_design.withoutPieces;
  _ui.setVisible(dialog.root, true);
  showOnlyPortrait(_ui.sub(dialog.root), DIALOG_PORTRAIT_PREFIX, _lineup, _current);
  if (countsPieces) {
    _ui.setText(_design.pieceCount, fmt::format("x {}", pieces));
    _ui.setText(dialog.text, fmt::format("消耗{}个碎片后，购买只需要{}", pieces, price));
  } else {
    _ui.setText(dialog.text,
                fmt::format("立即获得{},现在购买只需要{}", _lineup.name[_current], price));
  }
}

// A hero has two popups, and one waits until the other has been closed.
void CharacterShop::showPendingPopup() {
  if (_lineup.hasSkills() && getChildByName(PERK_POPUP)) return;
  // Equipment goes first. If one level earns both perks, the skill stays pending until a later
  // frame finds the first popup gone.
  if (_equipInfoPending.character != NOBODY) {
    const auto [character, equipJustGot] = std::exchange(_equipInfoPending, {});
    showEquipInfo(this, _lineup, character, equipJustGot,
                  [this] { giveWayTo(gamemenu::MENU_EQUIP); });
  } else if (_skillInfoPending.character != NOBODY) {
    const auto [hero, skillJustOpened] = std::exchange(_skillInfoPending, {});
    showSkillInfo(this, hero, skillJustOpened);
  }
}

void CharacterShop::celebrateLevel() {
  _levelUpEffect->setVisible(true);
  _levelUpEffect->play("effect_levelup");
  // The choice hasn't moved, so one card is enough. The panel is then shown again to bring its
  // level, values and next price up to date.
  reloadCharacter(_current);
  showLvUp();
}

void CharacterShop::reloadCharacter(int character) const {
  // Only refreshes: introducing the card again would add its icons a second time.
  CharacterCard(_ui, _lineup, character).refresh(_design.priceNames);
}

void CharacterShop::reloadAllCharacter() const {
  for (int character = 0; character < _lineup.offered; ++character) reloadCharacter(character);
}
