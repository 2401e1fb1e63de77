/*
 * Opens, fills and closes the panel shown before a run. `build` comes first and binds the buttons;
 * after that the caller pairs each init step with its run step and passes a time that restarts
 * with every init. Opening and closing share `pose`, which derives the whole picture from one time
 * value, so no motion state is kept between frames. Purchases change the saved data, and the
 * badges or the scroll are then redrawn from that data.
 */
#include "menu/main/ReadyPanel.h"

#include <array>

#include "core/ExtremeRules.h"
#include "core/bindButton.h"
#include "core/gamemenu.h"
#include "data/DataCompute.h"
#include "data/SaveData.h"
#include "engine/anim/Armature.h"
#include "menu/main/Badges.h"

using namespace engine;

namespace mainmenu {
namespace {

constexpr int TAG_PANEL = 1423;
constexpr std::array TIP_TAGS{1450, 1454, 1455};
constexpr std::array CLASSIC_TAGS{1456, 1447, 1435, 1436};
constexpr std::array OTHER_MODE_TAGS{17268, 17269};
constexpr int TAG_EXTREME_CONTENT = 17263;
constexpr int TAG_TREASURE_CONTENT = 17265;
constexpr int TAG_OPEN_RULES = 48584;

constexpr int TAG_SCROLL = 25593;
constexpr int TAG_SCROLL_NAME = 25594;
constexpr int TAG_SCROLL_NOTE = 16224;
constexpr const char* SCROLL_EFFECT = "scrollArmature";

// In each item's slot
constexpr const char* BUY_BUTTON = "Button_100";
constexpr const char* PRICE_TEXT = "price";
constexpr const char* STOCK_BADGE = "Image_23";
constexpr const char* STOCK_TEXT = "AtlasLabel_24";

constexpr float FADE_SECONDS = 0.2f;
constexpr float SLIDE_SECONDS = 0.2f;
// The slide waits for the fade to end, so the two add up: 0.2 + 0.2 = 0.4 seconds.
constexpr float TWEEN_SECONDS = FADE_SECONDS + SLIDE_SECONDS;
constexpr float HIDDEN_X = -640;

constexpr int RULES_Z = 20000;
constexpr int RUNS_BEFORE_SCROLL_HELP = 5;

}  // namespace

void ReadyPanel::build() {
  for (int index = 0; index < ITEM_COUNT; ++index) {
    const auto item = static_cast<ReadyItem>(index);
    slotOf(item).setText(PRICE_TEXT, static_cast<int>(priceOf(item).amount));
    // The closure copies the item but holds a bare `this`, so the panel must live as long as its
    // buttons.
    _hub.bind(slotOf(item).get(BUY_BUTTON), [this, item] { buy(item); });
  }
  bindButton(_hub.ui.get(TAG_OPEN_RULES), [this] { showExtremeRules(); });
}

void ReadyPanel::hide() {
  _hub.ui.setVisible(TAG_PANEL, false);
  // Opening the panel leaves the effect's visibility alone. Without this line, an effect from an
  // earlier purchase would still be switched on at the next opening.
  _hub.ui.setVisible(SCROLL_EFFECT, false);
}

bool ReadyPanel::isShown() const {
  return _hub.ui.isVisible(TAG_PANEL);
}

void ReadyPanel::initShowReady(e_gameMode mode) {
  const ui::Layout& ui = _hub.ui;
  // Kept because `offerHelp` needs the mode when the opening ends.
  _mode = mode;
  ui.setVisible(TAG_PANEL, true);
  showNextTip();
  for (const int tag : CLASSIC_TAGS) ui.setVisible(tag, mode == MODE_CLASSIC);
  // These two are shared by all modes but the classic one. Extreme and treasure each add their own
  // content; any other mode shows just the shared part.
  for (const int tag : OTHER_MODE_TAGS) ui.setVisible(tag, mode != MODE_CLASSIC);
  ui.setVisible(TAG_EXTREME_CONTENT, mode == MODE_EXTREME);
  ui.setVisible(TAG_TREASURE_CONTENT, mode == MODE_BONUS);
  showStock();
  showScroll();
}

bool ReadyPanel::runShowReady(float time) {
  pose(time);
  // The pose is set before this test, so the frame that ends the motion is drawn too. Help comes
  // with that frame, and the caller must stop at the first true, or help would be offered again.
  if (time < TWEEN_SECONDS) return false;
  offerHelp();
  return true;
}

void ReadyPanel::initCloseReady() {
  reloadReceiveIcon(_hub.ui);
}

bool ReadyPanel::runCloseReady(float time) {
  // Counts down from the open pose: 0.1 seconds into closing, this asks for the pose at 0.3. A
  // late last frame gives a negative time, which must look the same as 0.
  pose(TWEEN_SECONDS - time);
  if (time < TWEEN_SECONDS) return false;
  hide();
  return true;
}

ui::Layout ReadyPanel::slotOf(ReadyItem item) const {
  // The enum's number is part of the widget's name, so reordering `ReadyItem` means renaming the
  // slots in the layout. `ITEM_SHIELD`, for one, is "Image_85_2".
  return _hub.ui.sub("Image_85_" + std::to_string(item));
}

// The mode choice fades, and then the panel slides in. Closing plays it backward.
void ReadyPanel::pose(float time) {
  const float faded = progress(time, 0, FADE_SECONDS);
  const float arrived = progress(time, FADE_SECONDS, SLIDE_SECONDS);
  _modes.fadeAll(1 - faded);
  _hub.fadeToolbars(1 - faded);
  _hub.raiseStartButton(arrived);
  // `arrived` at 0 puts the panel at -640, at 0.5 at -320, and at 1 at its place, 0.
  _hub.ui.get(TAG_PANEL)->setPositionX((1 - arrived) * HIDDEN_X);
}

// The first tip praises the best hero and pet, so their owners are spared it.
void ReadyPanel::showNextTip() {
  // A level below 0 means not owned.
  const bool ownsTheBest = DataCompute::getHeroLv(HERO_FUTURE_KUNOICHI) >= 0 ||
                           DataCompute::getPetLv(PET_THUNDER_BEAST) >= 0;
  _readyTipIndex = (_readyTipIndex + 1) % std::ssize(TIP_TAGS);
  // The index starts at -1, so the tips run 0, 1, 2, 0 and so on. For an owner, 0 is turned into
  // 1, which gives 1, 2, 1, 2.
  if (_readyTipIndex == 0 && ownsTheBest) _readyTipIndex = 1;
  for (const int tag : TIP_TAGS) _hub.ui.setVisible(tag, tag == TIP_TAGS[_readyTipIndex]);
}

void ReadyPanel::showStock() {
  // Starts after the scroll, which has no stock count: one at most is held, and `showScroll` draws
  // it.
  for (int index = ITEM_SCROLL + 1; index < ITEM_COUNT; ++index) {
    const auto item = static_cast<ReadyItem>(index);
    slotOf(item).setVisible(STOCK_BADGE, stockOf(item) > 0);
    slotOf(item).setText(STOCK_TEXT, stockOf(item));
  }
}

void ReadyPanel::showScroll() {
  const int scroll = SaveData::_shenMiJuanZhouType;
  const bool isHeld = scroll != SCROLL_NONE;
  for (const int tag : {TAG_SCROLL, TAG_SCROLL_NAME, TAG_SCROLL_NOTE}) {
    _hub.ui.setVisible(tag, isHeld);
  }
  // The saved type is also the index into the names, so it is used only once `SCROLL_NONE` is
  // ruled out.
  if (isHeld) _hub.ui.setText(TAG_SCROLL_NAME, SCROLL_NAME[scroll]);
}

void ReadyPanel::revealScroll() {
  showScroll();
  auto* effect = _hub.ui.get<Armature>(SCROLL_EFFECT);
  effect->setVisible(true);
  effect->play("choujiang");
}

void ReadyPanel::buy(ReadyItem item) {
  // A refused purchase changes nothing shown here, and `buyReadyItem` has already told the player
  // why.
  if (!buyReadyItem(item)) return;
  item == ITEM_SCROLL ? revealScroll() : showStock();
}

void ReadyPanel::offerHelp() {
  const bool isScrollHelpDue = SaveData::_isHelp_11 && _mode == MODE_CLASSIC &&
                               SaveData::_playCount >= RUNS_BEFORE_SCROLL_HELP;
  // One overlay at most is opened. When both are due, this one wins and the scroll help is left
  // for a later opening.
  if (SaveData::_isHelp_02) {
    gamemenu::showOverlay(&_hub.screen, gamemenu::MENU_HELP_02, {}, gamemenu::HELP_OVERLAY);
  } else if (isScrollHelpDue) {
    const auto grantScroll = [this] {
      // The type must be saved first, because `revealScroll` reads it back from the saved data.
      SaveData::setShenMiJuanZhouType(SCROLL_GOLDEN_TOUCH);
      revealScroll();
    };
    gamemenu::showOverlay(&_hub.screen, gamemenu::MENU_HELP_11, grantScroll,
                          gamemenu::HELP_OVERLAY);
  }
}

void ReadyPanel::showExtremeRules() {
  addExtremeRules(_hub.screen, RULES_Z, gamemenu::HELP_OVERLAY);
}

}  // namespace mainmenu
