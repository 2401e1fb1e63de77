/*
 * Shows a short-lived label for a gain and reuses it afterwards. `create` takes a fitting label
 * from `pool` or makes a new one; `reinit` sets its text and starts its clock; `update` moves and
 * fades it, then puts it back in the pool. The look is built once, in `init`, so a label can only
 * be reused for the kind it was made for.
 */
#include "game/world/ShowNumber.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "engine/ui/Layout.h"
#include "game/world/ItemSheet.h"
#include "game/world/MyCoin.h"

using namespace engine;

namespace {

constexpr int TAG_AMOUNT = 3;
constexpr int TAG_TIMES = 5;
constexpr int TAG_MULTIPLIER_WHOLE = 6;
constexpr int TAG_MULTIPLIER_POINT = 7;
constexpr int TAG_MULTIPLIER_DECIMALS = 8;

constexpr Vec2 DRIFT{50, 50};
constexpr float LIFETIME = 0.85f;
constexpr float FADE_SECONDS = 0.15f;

constexpr float FOUND_PICTURE_X = -60;  // left of the count
constexpr float FOUND_PICTURE_SCALE = 0.5f;

std::vector<Handle<ShowNumber>> pool;

// Rounded to a few places, because a float such as 20.2 has no exact last digit to stop at.
std::pair<std::string, std::string> splitAtPoint(float number) {
  // 20.2 becomes "20.2000" and gives "20" and "2". For 2 the last character that is not a zero is
  // the point itself, so the maximum keeps one digit and gives "2" and "0".
  const std::string text = fmt::format("{:.4f}", number);
  const size_t point = text.find('.');
  const size_t lastDigit = std::max(text.find_last_not_of('0'), point + 1);
  return {text.substr(0, point), text.substr(point + 1, lastDigit - point)};
}

Node* createFind(std::string_view frame) {
  const ui::Layout layout = ui::Layout::load("number/shownumber_4.json");
  layout.setText(TAG_AMOUNT, 1);
  Sprite* picture = createItemSprite(frame);
  picture->setPositionX(FOUND_PICTURE_X);
  picture->setScale(FOUND_PICTURE_SCALE);
  layout.root()->addChild(picture);
  return layout.root();
}

}  // namespace

ShowNumber* ShowNumber::create(e_showType kind, int amount, float multiplier) {
  // The picture of a piece is chosen by the value when the look is built, and `reinit` does not
  // change it, so the value must match as well.
  const bool valueIsPicture = kind == SHOW_HERO_PIECE || kind == SHOW_PET_PIECE;
  const auto found = std::ranges::find_if(pool, [&](const ShowNumber* label) {
    return label->type == kind && (!valueIsPicture || label->value == amount);
  });
  if (found == pool.end()) return engine::create<ShowNumber>(kind, amount, multiplier);

  ShowNumber* label = *found;
  // The pool's handle may be the last one on the label, so this must come before the erase. The
  // caller has to add the label to a parent to keep it.
  autorelease(label);
  pool.erase(found);
  label->reinit(amount, multiplier);
  return label;
}

void ShowNumber::emptyPool() {
  pool.clear();
}

bool ShowNumber::init(e_showType kind, int amount, float multiplier) {
  type = kind;
  value = amount;
  // `createLook` reads `type` and `value`, so both must be set by now.
  _look = createLook();
  _look->setLifted(type == SHOW_ICON);  // its picture is not in the digits' sheet
  addChild(_look, 0, "node");
  reinit(amount, multiplier);
  return true;
}

Node* ShowNumber::createLook() const {
  switch (type) {
    case SHOW_SCORE: return ui::loadLayout("number/shownumber_1.json");
    case SHOW_NUMBER: return ui::loadLayout("number/shownumber_3.json");
    case SHOW_ICON: return Sprite::create("number/num_59.png");
    case SHOW_HERO_PIECE: return createFind(MyCoin::frameOf(MyCoin::COIN_CHARACTER, value));
    case SHOW_PET_PIECE: return createFind(MyCoin::frameOf(MyCoin::COIN_PET, value));
    case SHOW_TICKET: return createFind(MyCoin::frameOf(MyCoin::COIN_TICKET));
  }
  return Node::create();
}

void ShowNumber::reinit(int amount, float multiplier) {
  t = 0;
  value = amount;
  if (type == SHOW_SCORE || type == SHOW_NUMBER) ui::Layout(_look).setText(TAG_AMOUNT, value);
  if (type == SHOW_SCORE) showMultiplier(multiplier);
  // A label from the pool has faded out. Its position is not reset here, so the caller has to
  // place it.
  _look->setOpacity(255);
  scheduleUpdate();
}

void ShowNumber::showMultiplier(float multiplier) {
  const ui::Layout layout(_look);
  // `NO_MULTIPLIER` is negative and fails the first test. The parts are hidden as well as shown,
  // because a reused label may still show an earlier multiplier.
  const bool isShown = multiplier > 0 && multiplier != 1;
  for (int tag : {TAG_TIMES, TAG_MULTIPLIER_WHOLE, TAG_MULTIPLIER_POINT, TAG_MULTIPLIER_DECIMALS}) {
    layout.setVisible(tag, isShown);
  }
  if (!isShown) return;
  const auto [whole, decimals] = splitAtPoint(multiplier);
  layout.setText(TAG_MULTIPLIER_WHOLE, whole);
  layout.setText(TAG_MULTIPLIER_DECIMALS, decimals);
}

void ShowNumber::update(float dt) {
  t += dt;
  if (t >= LIFETIME) {
    // The pool takes hold of the label before the parent lets go, or the removal could destroy it.
    pool.emplace_back(this);
    removeFromParent(false);
    return;
  }
  // The result falls below 255 only after 0.7 s; at 0.775 s it is about half of that.
  _look->setOpacity((LIFETIME - t) / FADE_SECONDS * 255);
  setPosition(getPosition() + DRIFT * dt);
}
