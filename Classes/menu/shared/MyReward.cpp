/*
 * Shows a batch of rewards and lays it out again after each addition. Frames in view are held in
 * `_shown`; clearing moves them to `_pool`, from which the next batch takes its frames before
 * loading new ones. A lone picture is in neither list, so it is found by its name alone.
 */
#include "menu/shared/MyReward.h"

#include "core/Fireworks.h"
#include "core/bindButton.h"
#include "core/gamemenu.h"
#include "data/Screen.h"
#include "menu/shared/Nodes.h"
#include "menu/shared/PrizeFrame.h"

using namespace engine;

namespace {

constexpr int TAG_CLOSE = 14619;
constexpr std::string_view FRAME = "rewardPiece";
constexpr std::string_view PICTURE = "portrait";
constexpr std::string_view LIGHT = "light";

constexpr Vec2 CENTRE = SCREEN_RECT.size.centre();
// Limits the frames kept for reuse; those beyond it are let go when the popup is cleared.
constexpr size_t POOL_SIZE = 10;

constexpr float FRAME_SCALE = 1.2f;
constexpr float FRAME_SPACING = 250;
constexpr int LONGEST_SINGLE_ROW = 4;
constexpr int UPPER_ROW_LENGTH = 3;
constexpr float SINGLE_ROW_Y = 270;
constexpr float UPPER_ROW_Y = 356;
constexpr float LOWER_ROW_Y = 175;

// The bottom left corner of a frame in a centred row.
Vec2 placeInRow(int index, int length, float y) {
  // Offsets count from the row's middle. In a row of 3, index 0 lies 250 left of the centre; in a
  // row of 4, it lies 1.5 spacings or 375 left, which needs the division in floats.
  const float centreX = CENTRE.x + FRAME_SPACING * (index - (length - 1) / 2.0f);
  return {centreX - prizeframe::WIDTH * FRAME_SCALE / 2, y};
}

Vec2 placeOfFrame(int index, int count) {
  if (count <= LONGEST_SINGLE_ROW) return placeInRow(index, count, SINGLE_ROW_Y);
  // Beyond four, the first three go on top and the rest below, counted from 0 again. Five rewards
  // make rows of 3 and 2, with index 3 first in the lower one.
  if (index < UPPER_ROW_LENGTH) return placeInRow(index, UPPER_ROW_LENGTH, UPPER_ROW_Y);
  return placeInRow(index - UPPER_ROW_LENGTH, count - UPPER_ROW_LENGTH, LOWER_ROW_Y);
}

}  // namespace

MyReward* MyReward::showOver(Node* screen, std::function<void()> back) {
  // The cast holds only while `MENU_REWARD` stands for this class.
  return static_cast<MyReward*>(
      gamemenu::showOverlay(screen, gamemenu::MENU_REWARD, std::move(back)));
}

bool MyReward::init() {
  if (!SubScreen::init()) return false;
  _ui = ui::Layout::load("ui/draw_get.json");
  addChild(_ui.root(), 2, "ui");
  bindButton(_ui.get(TAG_CLOSE), [this] { closeOverlay(); });
  return true;
}

void MyReward::reinit(int menuType, std::function<void()> callback) {
  SubScreen::reinit(menuType, std::move(callback));
  scheduleUpdate();
}

void MyReward::update(float dt) {
  _fireworksDelay -= dt;
  // `letOff` answers the wait until the next call. As the delay starts at 0, the first fireworks
  // go up on the first frame that takes any time.
  if (_fireworksDelay < 0) _fireworksDelay = fireworks::letOff(*this);
}

void MyReward::addReward(std::string_view text, Node* icon, bool topGrade, bool clear) {
  // Cleared before a frame is taken, so that the last batch's frames can be used again. The call
  // at the end passes false because the clearing is already done.
  if (clear) cleanReward();
  const Handle<ui::Widget> frame = takeFrame();
  icon->setPosition(prizeframe::ICON_PLACE);
  prizeframe::fill(frame.get(), text, icon, topGrade);
  addReward(frame.get(), false);
}

void MyReward::addReward(ui::Widget* frame, bool clear) {
  if (clear) cleanReward();
  _shown.emplace_back(frame);
  _ui.root()->addChild(frame, 1, FRAME);
  sortReward();
}

void MyReward::addReward(Sprite* picture) {
  // A picture always stands alone, whatever was shown before.
  cleanReward();
  picture->setPosition(CENTRE);
  _ui.root()->addChild(picture, 1, PICTURE);
  sortReward();
}

void MyReward::cleanReward() {
  // Frames leave the tree before they enter the pool, since a node must have no parent when it is
  // added again.
  _ui.root()->removeChildrenByName(FRAME);
  _ui.root()->removeChildrenByName(PICTURE);
  for (; !_shown.empty(); _shown.pop_back()) {
    if (_pool.size() < POOL_SIZE) _pool.push_back(_shown.back());
  }
}

Handle<ui::Widget> MyReward::takeFrame() {
  if (_pool.empty()) return ui::loadLayout(prizeframe::LAYOUT);
  Handle<ui::Widget> frame = _pool.back();
  _pool.pop_back();
  return frame;
}

void MyReward::sortReward() {
  const int count = static_cast<int>(_shown.size());
  for (int i = 0; i < count; i++) {
    _shown[i]->setScale(FRAME_SCALE);
    // All frames are placed anew, because one more reward moves the whole row and a fifth splits
    // it in two.
    _shown[i]->setPosition(placeOfFrame(i, count));
  }
  _ui.root()->removeChildrenByName(LIGHT);
  // The light is for a single reward: one frame, or a picture, for which the count is 0. The old
  // light is removed first, so lights don't pile up.
  if (count < 2) _ui.root()->addChild(newTurningLight(CENTRE), 0, LIGHT);
}
