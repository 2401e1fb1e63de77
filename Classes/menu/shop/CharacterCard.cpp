/*
 * Fills one character's card from the lineup's tables and the player's progress. The constructor
 * narrows the shop's layout to the card; introducing writes the fixed texts and adds the perk
 * icons, and refreshing switches between the locked and the owned view and updates offer, level
 * and marks. The card keeps no copy of the progress, so it has to be refreshed after a change.
 */
#include "menu/shop/CharacterCard.h"

#include <fmt/format.h>

#include "data/Numbers.h"
#include "menu/shared/EquipTile.h"
#include "menu/shop/PerkPopups.h"

using engine::ui::Layout;

namespace {

constexpr auto CARD_ROW = "gun";

constexpr auto NAME = "name";
constexpr auto GRADE = "grade";
constexpr auto CHOSEN_MARK = "select";
constexpr auto CHOSEN_LIGHT = "selectLight";
constexpr auto RED_DOT = "r1_1";
constexpr auto PERK_ICON = "icon";
constexpr auto PERK_LEVEL = "perkLevel";

// While the character is not owned.
constexpr auto LOCKED_VIEW = "maxlevel";
constexpr auto TOP_LEVEL = "topLevel";
constexpr auto PIECES_VIEW = "fragment";
constexpr auto PIECES = "Label_82";
constexpr auto PIECES_BAR = "piecesBar";
constexpr auto EXCHANGE_CAPTION = "Exchange pieces";

// Once it is.
constexpr auto LEVEL_VIEW = "level";
constexpr auto LEVEL = "AtlasLabel_45";
constexpr auto LEVEL_BAR = "ProgressBar_46";
constexpr auto RAISE_CAPTION = "intensify";
constexpr auto TOP_CAPTION = "Image_12";

}  // namespace

// Characters count from 0 and the layout's cards from 1, so character 2 gets "kuang_03". The
// lineup is held by reference and must outlive the card.
CharacterCard::CharacterCard(const Layout& shop, const Lineup& lineup, int character)
    : _card(shop.sub(CARD_ROW).sub(fmt::format("kuang_0{}", character + 1))),
      _lineup(lineup),
      _character(character) {}

void CharacterCard::introduce() const {
  _card.setText(NAME, _lineup.name[_character]);
  _card.setImage(GRADE, fmt::format("shop_grade_{}.png", _lineup.gradeRank(_character)));
  // Levels are stored from 0 and shown from 1: a stored maximum of 19 reads as 20.
  _card.setText(TOP_LEVEL, fmt::format("最高{}级", _lineup.maxLevel[_character] + 1));
  introducePerk(EQUIP_ON, EQUIP_OFF, _lineup.equipLevel[_character], getEquipIcon,
                _lineup.equipId[_character]);
  // The pets' table sets no skillLevel, so it may be indexed only behind this check.
  if (_lineup.hasSkills())
    introducePerk(SKILL_ON, SKILL_OFF, _lineup.skillLevel[_character], getSkillIcon, _character);
}

void CharacterCard::introducePerk(std::string_view on, std::string_view off, int level,
                                  engine::Sprite* (*makeIcon)(int), int iconId) const {
  // Each state of the button gets an icon of its own, because a node can have only one parent.
  // Nothing removes earlier icons, so introducing a card twice would stack them.
  for (const std::string_view perk : {on, off})
    _card.sub(perk).get(PERK_ICON)->addChild(makeIcon(iconId));
  _card.sub(off).setText(PERK_LEVEL, fmt::format("{}级解锁", level + 1));
}

void CharacterCard::refresh(const PriceNames& priceNames) const {
  const bool isOwned = _lineup.isOwned(_character);
  showEither(isOwned, LEVEL_VIEW, LOCKED_VIEW);
  showOffer(priceNames);
  showLevel();
  // Being the chosen index is not enough: a card that is not owned shows no mark.
  for (const auto mark : {CHOSEN_MARK, CHOSEN_LIGHT})
    _card.setVisible(mark, isOwned && _character == _lineup.chosen);
  showEither(_lineup.hasEarnedEquip(_character), EQUIP_ON, EQUIP_OFF);
  if (_lineup.hasSkills()) showEither(_lineup.hasEarnedSkill(_character), SKILL_ON, SKILL_OFF);
  _card.setVisible(RED_DOT, _lineup.deservesDot(_character));
}

// An owned card hides the whole offer and returns before filling it in. Otherwise either the
// exchange caption or the price is visible, depending on whether the pieces are complete.
void CharacterCard::showOffer(const PriceNames& priceNames) const {
  const bool isOffered = !_lineup.isOwned(_character);
  const bool isFree = _lineup.hasAllPieces(_character);
  _card.setVisible(PIECES_VIEW, isOffered);
  _card.setVisible(EXCHANGE_CAPTION, isOffered && isFree);
  _card.setVisible(priceNames.icon, isOffered && !isFree);
  _card.setVisible(priceNames.amount, isOffered && !isFree);
  if (!isOffered) return;

  const Price price = _lineup.cost(_character);
  const bool inGold = price.currency == CURRENCY_GOLD;
  _card.setImage(priceNames.icon, inGold ? "ui_frame_11.png" : "ui_frame_12.png");
  _card.setText(priceNames.amount, floatToText(price.amount));

  const int pieces = _lineup.pieces(_character);
  const int need = _lineup.pieceNeed[_character];
  _card.setText(PIECES, fmt::format("{}/{}", pieces, need));
  // Complete pieces always give 100, however large the surplus. Below that, 30 of 40 pieces give
  // 75.
  _card.setPercent(PIECES_BAR, isFree ? 100 : pieces * 100.0f / need);
}

void CharacterCard::showLevel() const {
  const bool isAtTop = _lineup.isAtTop(_character);
  _card.setVisible(RAISE_CAPTION, _lineup.isOwned(_character) && !isAtTop);
  _card.setVisible(TOP_CAPTION, isAtTop);
  const int level = _lineup.level(_character);
  _card.setText(LEVEL, level + 1);
  // Both numbers count from 0: with a maximum of 19, level 0 leaves the bar empty and level 19
  // fills it.
  _card.setPercent(LEVEL_BAR, level * 100.0f / _lineup.maxLevel[_character]);
}

// Sets both parts each time, so neither stays visible from an earlier state.
void CharacterCard::showEither(bool isFirst, std::string_view first,
                               std::string_view second) const {
  _card.setVisible(first, isFirst);
  _card.setVisible(second, !isFirst);
}
