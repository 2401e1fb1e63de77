#include "menu/MyHelp.h"

#include <array>

#include "core/bindButton.h"
#include "core/gamemenu.h"
#include "data/Equipment.h"
#include "data/GameLog.h"
#include "data/SaveData.h"
#include "menu/shared/EquipTile.h"

using namespace engine;
using namespace gamemenu;

namespace {

struct Page {
  const char* layout;
  int closeButton;
};

// From `MENU_HELP_01` on.
constexpr std::array<Page, 13> PAGES{{
    {"ui/help_01.json", 28517},  // the classic mode
    {"ui/help_03.json", 28543},  // the start button
    {"ui/help_02.json", 75536},  // the end of the tutorial
    {"ui/help_22.json", 77397},  // the way to the draw
    {"ui/help_19.json", 30438},  // a free draw
    {"ui/help_20.json", 33933},  // the way back
    {"ui/help_04.json", 28565},  // the way to the equipment
    {"ui/help_13.json", 33875},  // the piece that was won
    {"ui/help_21.json", 33945},  // putting it on
    {"ui/help_18.json", 79149},  // the way back
    {"ui/help_07.json", 28622},  // the mystery scroll
    {"ui/help_10.json", 30337},  // the super flight
    {"ui/help_11.json", 30339},  // the super escalator
}};

constexpr const char* POINTERS = "ui/Animation_help.ExportJson";
constexpr const char* SHOWN_PAGE = "menu";
constexpr const char* RING_HOLDER = "1_0";
constexpr const char* FINGER_HOLDER = "2_1";

constexpr int TILE_HOLDER = 32101;
constexpr int TILE_LEVEL_TEXT = 865;
constexpr Vec2 TILE_POSITION{-50, -50};

// The page brings its own tile, so that it shows the piece whatever the player owns.
void addLessonTile(const ui::Layout& page) {
  const EquipTile tile = EquipTile::load();
  tile.showPiece(LESSON_EQUIP);
  tile.root()->setPosition(TILE_POSITION);
  page.get(TILE_HOLDER)->addChild(tile.root(), -1);
  page.setText(TILE_LEVEL_TEXT, "+1");
}

}  // namespace

bool MyHelp::init() {
  if (!SubScreen::init()) return false;
  for (const auto& [layout, closeButton] : PAGES) {
    const int menuType = MENU_HELP_01 + static_cast<int>(_pages.size());
    const ui::Layout& page = _pages.emplace_back(ui::Layout::load(layout));
    bindButton(page.get(closeButton), [this, menuType] { close(menuType); });
    if (menuType == MENU_HELP_08) addLessonTile(page);
  }
  _finger = Armature::load(POINTERS, "shouzhi");
  _lightRing = Armature::load(POINTERS, "guangquan");
  return true;
}

// The music stays that of the screen below.
void MyHelp::reinit(int menuType, std::function<void()> callback) {
  removeChildrenByName(SHOWN_PAGE);
  _back = std::move(callback);
  if (menuType < MENU_HELP_01 || menuType > MENU_HELP_13) {
    return gameLog.error("screen {} is not a help page", menuType);
  }
  const ui::Layout& page = _pages[menuType - MENU_HELP_01];
  if (Node* holder = page.find(RING_HOLDER)) holder->addChild(getLightRing());
  if (Node* holder = page.find(FINGER_HOLDER)) holder->addChild(getFinger());
  addChild(page.root(), 0, SHOWN_PAGE);
}

Armature* MyHelp::getFinger() {
  _finger->removeFromParent(/*withCleanup=*/false);
  return _finger.get();
}

Armature* MyHelp::getLightRing() {
  _lightRing->removeFromParent(/*withCleanup=*/false);
  _lightRing->setScale(1);
  return _lightRing.get();
}

void MyHelp::close(int menuType) {
  SaveData::isHelp.set(menuType - MENU_HELP_01 + 1, false);
  switch (menuType) {
    case MENU_HELP_02: return replaceScene(MENU_LOAD_TUTORIAL);
    case MENU_HELP_03: return replaceScene(MENU_LOAD_CLASSIC);
    case MENU_HELP_07: return pushScene(MENU_EQUIP, _back);
    default:
      removeFromParent();  // first, since the hand-back may fetch the next page
      handBack();
  }
}
