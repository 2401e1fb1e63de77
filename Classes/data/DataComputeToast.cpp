#include "data/DataCompute.h"
#include "data/Screen.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Label.h"
#include "engine/ui/ImageView.h"

using namespace engine;

namespace {

constexpr int TOAST_Z = 1888;
constexpr float GLIDE_SECONDS = 0.4f;
constexpr float STAY_SECONDS = 0.8f;
constexpr float FAINT = 100;
constexpr Vec2 STRETCHED{1, 3};
constexpr float CENTRE_X = SCREEN_RECT.midX();
constexpr float BOTTOM_Y = SCREEN_RECT.minY();
constexpr float MIDDLE_Y = SCREEN_RECT.midY();
constexpr float TOP_Y = SCREEN_RECT.maxY();

// A dark plate under the words keeps them readable over any screen.
constexpr std::string_view PLATE_SHEET = "ui/ui_menu.plist";
constexpr std::string_view PLATE = "ui_pill.png";
constexpr Vec2 PLATE_MARGIN{64, 28};

void putOnPlate(Label& toast) {
  frames::addSheet(PLATE_SHEET);
  auto* plate = make<ui::ImageView>();
  plate->setImage(PLATE);
  const Size text = toast.getContentSize();
  plate->setSize({text.width + PLATE_MARGIN.x, text.height + PLATE_MARGIN.y});
  plate->setPosition(text.width / 2, text.height / 2);
  toast.addChild(plate, -1);
  toast.setCascading(true);
}

Label* newToastLabel(std::string_view text) {
  return Label::create(text, {.fontSize = 50,
                              .outlineWidth = 4,
                              .outlineColor = {0x2b, 0x1b, 0x3a},
                              .shadowOffset = {2, -2},
                              .shadowColor = BLACK.withAlpha(180)});
}

void glideUpAndAway(Label& toast) {
  toast.setScale(STRETCHED.x, STRETCHED.y);
  toast.setPosition(CENTRE_X, BOTTOM_Y);
  toast.setOpacity(FAINT);
  const auto glide = [](Vec2 scale, float y, float opacity) {
    return act::spawn({act::scaleTo(GLIDE_SECONDS, scale),
                       act::moveTo(GLIDE_SECONDS, {CENTRE_X, y}),
                       act::fadeTo(GLIDE_SECONDS, opacity)});
  };
  toast.runAction(act::sequence({glide({1, 1}, MIDDLE_Y, 255), act::delay(STAY_SECONDS),
                                 glide(STRETCHED, TOP_Y, FAINT), act::removeSelf()}));
}

}  // namespace

Node* DataCompute::showTipInfo(std::string_view text) {
  Label* toast = newToastLabel(text);
  putOnPlate(*toast);
  toast->setTag(TOAST_TAG);
  toast->setLocalZOrder(TOAST_Z);
  glideUpAndAway(*toast);
  return toast;
}
