/*
 * Builds the equipment and skill popups from one layout. Each public function prepares a detail
 * panel and an icon, then openPopup puts them together, wires the buttons and adds the result to
 * the screen under PERK_POPUP. That name is also how the popup is found again for closing, so
 * nothing here keeps a pointer to it.
 */
#include "menu/shop/PerkPopups.h"

#include <fmt/format.h>

#include "core/VqText.h"
#include "core/bindButton.h"
#include "engine/ui/Layout.h"
#include "menu/shared/DetailPanel.h"
#include "menu/shared/EquipTile.h"
#include "menu/shared/Nodes.h"

using namespace engine;

namespace {

constexpr int NEW_MARK = 46692;
constexpr int LIGHT_HOLDER = 4827;
constexpr int TITLE = 4829;
constexpr int ICON_CAPTION = 4830;
constexpr int MAIN_BUTTON = 4838;
constexpr int OK_CAPTION = 4839;
constexpr int GO_CAPTION = 4842;
constexpr int CLOSE_BUTTON = 4840;

constexpr int POPUP_Z = 100;
constexpr int DETAILS_Z = 101;
constexpr Vec2 LIGHT_PLACE{322, 192};
constexpr Vec2 ICON_PLACE{430, 375};

constexpr auto MIRAGE_TEXT = "海棠的终极圣术，可使飞币数量X2！";
constexpr auto GATES_TEXT = "极为强大的上级体术，可追加1段跳跃！";
const HeroTable<std::string> HERO_SKILL_NAME = {"血继·白眼", "幻术", "八门遁甲", "幻术",
                                                "八门遁甲"};
// Heroes 1 and 3 share a skill, as do 2 and 4, so a change to either shared text reaches two
// heroes. The names above must stay in the same hero order.
const HeroTable<std::string> HERO_SKILL_TEXT = {"因觉醒而获得的一级圣术，方块得分增加X2！",
                                                MIRAGE_TEXT, GATES_TEXT, MIRAGE_TEXT, GATES_TEXT};

// Both buttons close the popup, unless the main one is given somewhere to `go`.
ui::Layout openPopup(Node* screen, const DetailPanel& details, Node* icon, bool isNew,
                     std::function<void()> go = {}) {
  const ui::Layout popup = ui::Layout::load("ui/zhuanshu.json");
  screen->addChild(popup.root(), POPUP_Z, PERK_POPUP);
  popup.setVisible(NEW_MARK, isNew);
  // The negative order puts the light behind the holder's other content.
  if (isNew) popup.get(LIGHT_HOLDER)->addChild(newTurningLight(LIGHT_PLACE), -1, "light");

  popup.root()->addChild(details.root(), DETAILS_Z);
  icon->setPosition(ICON_PLACE);
  details.root()->addChild(icon);

  const std::function<void()> close = [screen] { screen->removeChildrenByName(PERK_POPUP); };
  popup.setVisible(OK_CAPTION, go == nullptr);
  popup.setVisible(GO_CAPTION, go != nullptr);
  // With a `go` the main button does not close the popup itself; leaving is then up to the
  // caller's function. The two captions above are switched by the same condition, so the label
  // matches the action.
  bindButton(popup.get(MAIN_BUTTON), go ? go : close);
  bindButton(popup.get(CLOSE_BUTTON), close);
  return popup;
}

std::vector<std::string> skillLines(int hero) {
  constexpr int LINE_LENGTH = 15;
  constexpr int MOST_LINES = 2;
  std::vector<std::string> lines(MOST_LINES);
  // The vector is first given its full size because splitStr writes through a bare pointer, then
  // cut to the number of lines actually filled.
  lines.resize(vq::splitStr(HERO_SKILL_TEXT[hero], LINE_LENGTH, lines.data(), MOST_LINES));
  return lines;
}

}  // namespace

void showEquipInfo(Node* screen, const Lineup& lineup, int character, bool isNew,
                   std::function<void()> goEquip) {
  const int equip = lineup.equipId[character];
  const int level = DataCompute::getEquipLv(equip);
  const bool isEarned = lineup.hasEarnedEquip(character);
  const DetailPanel details = DetailPanel::ofEquip(equip, level);
  if (isEarned)
    details.showLevel(level);
  else
    details.showSource(EQUIP_SOURCE_TEXT[equip]);
  // Passing nullptr gives openPopup an empty function, so for equipment not yet earned both
  // buttons just close.
  openPopup(screen, details, getEquipIcon(equip), isNew, isEarned ? std::move(goEquip) : nullptr);
}

void showSkillInfo(Node* screen, int hero, bool isNew) {
  const DetailPanel details = DetailPanel::ofTexts(HERO_SKILL_NAME[hero], skillLines(hero));
  details.runLinesTogether();
  // Levels are stored from 0 but shown from 1, hence the added one: a stored 4 reads as level 5.
  if (!HEROES.hasEarnedSkill(hero))
    details.showSource(fmt::format("{}达到{}级开启", HERO_NAME[hero], HERO_SKILL_LEVEL[hero] + 1));
  const ui::Layout popup = openPopup(screen, details, getSkillIcon(hero), isNew);
  // The layout is shared with equipment, whose popup leaves these two labels as loaded; a skill
  // has to replace them.
  for (const int label : {TITLE, ICON_CAPTION}) popup.setText(label, "觉醒技能");
}

Sprite* getSkillIcon(int hero) {
  // The sheet has to be registered before one of its frames can be looked up by name.
  frames::addSheet("man_skill.plist");
  return Sprite::createWithSpriteFrameName(fmt::format("man_skill_0{}.png", hero));
}
