/*
 * Builds a text panel from one layout that contains two views, one for plain information and one
 * for a level-up. The private constructor picks the view and hides the optional widgets; the
 * factories then fill in the texts and show what they need. The panel is returned by value, and
 * the caller adds its root to a popup and may then switch between level and source.
 */
#include "menu/shared/DetailPanel.h"

#include <span>

#include "data/Equipment.h"
#include "engine/ui/Text.h"
#include "menu/shared/EquipText.h"

using engine::ui::Layout;

namespace {

constexpr int INFO_VIEW = 376;
constexpr int TITLE = 371;
constexpr int LEVEL_CAPTION = 374;
constexpr int LEVEL = 388;
constexpr std::array EFFECT_LINES = {390, 777, 20803};
constexpr int SOURCE = 393;

constexpr int LEVEL_UP_VIEW = 750;
constexpr int CURRENT_TITLE = 751;
constexpr int CURRENT_LEVEL = 753;
constexpr std::array CURRENT_LINES = {754, 775};

constexpr int NEXT_GROUP = 4804;
constexpr int NEXT_TITLE = 4807;
constexpr std::array NEXT_LINES = {4806, 4808, 4809};

void showLines(const Layout& ui, std::span<const int> tags, const std::vector<std::string>& lines) {
  // The tags set the limit: spare tags are hidden, and lines beyond the last tag are left out. Two
  // lines for three tags fill the first two and hide the third.
  for (size_t i = 0; i < tags.size(); ++i) {
    ui.setVisible(tags[i], i < lines.size());
    if (i < lines.size()) ui.setText(tags[i], lines[i]);
  }
}

}  // namespace

DetailPanel::DetailPanel(bool isLevelUp) : _ui(Layout::load("ui/zhuangbeixinxi.json")) {
  _ui.setVisible(INFO_VIEW, !isLevelUp);
  _ui.setVisible(LEVEL_UP_VIEW, isLevelUp);
  // Hidden until asked for, so a panel shows neither level nor source unless the caller picks one.
  for (int tag : {NEXT_GROUP, LEVEL_CAPTION, LEVEL, SOURCE}) _ui.setVisible(tag, false);
}

DetailPanel DetailPanel::ofEquip(int equip, int level) {
  return ofTexts(equipTitle(equip), buildEffectLines(equip, level));
}

DetailPanel DetailPanel::ofTexts(const std::string& title, const std::vector<std::string>& lines) {
  DetailPanel panel(false);
  panel._ui.setText(TITLE, title);
  showLines(panel._ui, EFFECT_LINES, lines);
  return panel;
}

DetailPanel DetailPanel::ofLevelUp(int equip, int level) {
  DetailPanel panel(true);
  const Layout& ui = panel._ui;
  ui.setText(CURRENT_TITLE, equipTitle(equip));
  // Stored levels count from 0 and shown ones from 1. A stored 3 reads 4 here, and the next level
  // below reads 5, hence the `level + 2`.
  ui.setText(CURRENT_LEVEL, level + 1);
  showLines(ui, CURRENT_LINES, buildEffectLines(equip, level));
  // At the highest level there is nothing to compare with, and the group stays hidden as the
  // constructor left it.
  if (level < EQUIP_MAX_LEVEL) {
    ui.setVisible(NEXT_GROUP, true);
    ui.setText(NEXT_TITLE, EQUIP_NAME[equip] + " 等级." + std::to_string(level + 2));
    showLines(ui, NEXT_LINES, buildNextLevelLines(equip, level));
  }
  return panel;
}

void DetailPanel::runLinesTogether() const {
  constexpr float FONT_SIZE = 24;
  engine::Vec2 pen = _ui.get(EFFECT_LINES[0])->getPosition();
  for (const int tag : EFFECT_LINES) {
    auto* line = _ui.get<engine::ui::Text>(tag);
    engine::TextStyle style = line->getStyle();
    // Box and font size must be set before the width is read, since that width decides where the
    // next line starts. From x = 200, widths of 100 and 60 put the lines at 200, 300 and 360.
    style.box = {};
    style.fontSize = FONT_SIZE;
    line->setStyle(style);
    line->setPosition(pen);
    pen.x += line->getContentSize().width;
  }
}

void DetailPanel::showLevel(int level) const {
  _ui.setText(LEVEL, level + 1);
  _ui.setVisible(LEVEL_CAPTION, true);
  _ui.setVisible(LEVEL, true);
  _ui.setVisible(SOURCE, false);
}

void DetailPanel::showSource(const std::string& howToObtain) const {
  _ui.setText(SOURCE, howToObtain);
  _ui.setVisible(LEVEL_CAPTION, false);
  _ui.setVisible(LEVEL, false);
  _ui.setVisible(SOURCE, true);
}
