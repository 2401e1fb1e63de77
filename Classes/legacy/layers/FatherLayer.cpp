/*
 * Builds the common base of a screen: init loads the layout, onEnter attaches it, wires its
 * touchable widgets and gathers the buttons, and onExit drops those buttons again. Arrow keys move
 * a highlight through the buttons in the order they were gathered, and Enter ends a touch on the
 * highlighted one through the same virtual listener that real touches reach. A lock shared through
 * AppManager is cleared by a key press and taken by a release. On leaving, a layer gives the keys
 * and the role of current layer back to the layer it covered.
 */
#include "legacy/layers/FatherLayer.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"
#include "legacy/LegacyLog.h"
#include "legacy/Screen.h"
#include "legacy/app/AppManager.h"

namespace legacy {

using namespace engine;

namespace {

constexpr int DIM_OPACITY = 160;
constexpr int BUTTON_Z = 6;
constexpr int HIGHLIGHT_TAG = 10001;
constexpr Color PRESSED_COLOR{150, 150, 150};

// Compares the exact type, so a class derived from ImageView goes to addOtherListener instead.
bool isPlainImage(const Node* node) {
  return typeid(*node) == typeid(ui::ImageView);
}

Action* highlight() {
  Action* wobble = act::repeatForever(
      act::sequence({act::scaleTo(0.4f, Vec2{1.1f, 0.9f}), act::scaleTo(0.8f, Vec2{0.9f, 1.1f}),
                     act::scaleTo(0.4f, 1)}));
  // The wobble never ends by itself, so select needs the tag to stop it and butAction to see that
  // it is already running.
  wobble->setTag(HIGHLIGHT_TAG);
  return wobble;
}

// Keys without a direction give 0, which makes onKeyReleased select the same button again.
int stepOf(std::string_view key) {
  if (key == keys::LEFT || key == keys::UP) return -1;
  return key == keys::RIGHT || key == keys::DOWN ? 1 : 0;
}

}  // namespace

FatherLayer* FatherLayer::createLayer(bool dim, bool hasLayout, std::string_view file) {
  legacyLog.debug("FatherLayer::createLayer");
  return engine::create<FatherLayer>(dim, hasLayout, file);
}

bool FatherLayer::init(bool dim, bool hasLayout, std::string_view file) {
  legacyLog.debug("FatherLayer::init");
  if (!Layer::init()) return false;
  setColor(BLACK);
  setOpacity(dim ? DIM_OPACITY : 0);
  setTouchEnabled(true);
  _isPlist = hasLayout;
  _plistName = file;
  if (hasLayout) _layOut = ui::loadLayout(file);
  return true;
}

void FatherLayer::onEnter() {
  Layer::onEnter();
  if (_isPlist && _layOut) {
    legacyLog.debug("FatherLayer{}", _plistName);
    // On a second entry the layout already has a parent and must not be added twice, but its
    // widgets are wired again because onExit emptied the button list.
    if (!_layOut->getParent()) addChild(_layOut);
    addNodeListener(_layOut);
  }
  setKeyListener([this](std::string_view key, bool isPressed) {
    if (_areKeysEnabled) isPressed ? onKeyPressed(key) : onKeyReleased(key);
  });
  // A subclass may set the index before this point. The clamp fits it to the buttons found, so 3
  // becomes 1 when there are two; an empty list is skipped because its upper bound would be -1.
  if (!_buttons.empty()) select(std::clamp<int>(_selectedIndex, 0, _buttons.size() - 1));
  legacyLog.debug("FatherLayer::onEnter");
  _coveredLayer = dynamic_cast<FatherLayer*>(getParent());
  AppManager::getInstance()->currentLayer = this;
}

void FatherLayer::onExit() {
  Layer::onExit();
  _buttons.clear();
  _selectedButton = nullptr;
  if (_coveredLayer) _coveredLayer->setKeysEnabled(true);
  AppManager* app = AppManager::existing();
  // Gives the role back only while this layer still holds it, so a layer that took it in the
  // meantime keeps it.
  if (app && app->currentLayer == this) app->currentLayer = _coveredLayer;
  legacyLog.debug("FatherLayer::onExit");
}

// --- Widgets ---

void FatherLayer::addNodeListener(Node* node) {
  if (auto* widget = dynamic_cast<Widget*>(node); widget && widget->isTouchEnabled()) {
    legacyLog.debug("{}", widget->getName());
    if (dynamic_cast<ui::Button*>(widget)) {
      wire(widget, &FatherLayer::addButtonListener);
      _buttons.emplace_back(widget);
    } else {
      wire(widget,
           isPlainImage(widget) ? &FatherLayer::addImageListener : &FatherLayer::addOtherListener);
    }
  }
  // The walk goes on below widgets that take no touches, so a button inside a plain container is
  // still found.
  for (Node* child : node->getChildren()) addNodeListener(child);
}

// The pointer names a virtual method, so the call reaches a subclass's override.
void FatherLayer::wire(Widget* widget, Listener listener) {
  widget->setTouchListener([this, listener](Widget* sender, TouchPhase phase, const Touch&) {
    (this->*listener)(sender, phase);
  });
}

void FatherLayer::addButton(std::string_view image, Vec2 position, int tag) {
  auto* button = make<ui::Button>();
  button->setImage(image);
  button->setPressedImage(image);
  button->setDisabledImage(image);
  button->setTag(tag);
  addNodeListener(place(this, button, position, BUTTON_Z));
}

void FatherLayer::addButtonListener(Widget* sender, TouchPhase phase) {
  legacyLog.debug("FatherLayer::addButtonListener");
  if (phase == TouchPhase::Moved) return;
  const bool isDown = phase == TouchPhase::Began;
  sender->setColor(isDown ? PRESSED_COLOR : WHITE);
  sender->runAction(
      act::withEase(Ease::Elastic, isDown ? act::scaleTo(0.3f, 0.8f) : act::scaleTo(0.5f, 1)));
}

void FatherLayer::addImageListener(Widget*, TouchPhase) {
  legacyLog.debug("FatherLayer::addImageListener");
}

void FatherLayer::addOtherListener(Widget*, TouchPhase) {
  legacyLog.debug("FatherLayer::addOtherListener");
}

bool FatherLayer::logIfEnded(std::string_view what, const Widget* sender, TouchPhase phase) {
  if (phase == TouchPhase::Ended) legacyLog.debug("{}ENDED {}", what, sender->getName());
  return phase == TouchPhase::Ended;
}

Action* FatherLayer::getEditorAction(std::string_view file, int start, int end, int tag,
                                     bool loop) {
  ui::Timeline* timeline = ui::Timeline::load(file);
  timeline->play(start, end, loop);
  timeline->setTag(tag);
  return timeline;
}

// --- Keys ---

bool FatherLayer::takeKeyLock() {
  // The exchange answers the old value, so the first caller after a press gets true and later ones
  // get false.
  return !std::exchange(AppManager::getInstance()->keyLock, true);
}

void FatherLayer::onKeyPressed(std::string_view) {
  AppManager::getInstance()->keyLock = false;
}

void FatherLayer::onKeyReleased(std::string_view key) {
  if (!takeKeyLock() || _buttons.empty()) return;
  // Returns at once because the listener may take this layer off the stage, which empties the
  // button list used below.
  if (key == keys::ENTER) return addButtonListener(_selectedButton, TouchPhase::Ended);
  const int count = static_cast<int>(_buttons.size());
  // Adding the count keeps the sum from going negative: with three buttons, left from index 0
  // gives (0 - 1 + 3) % 3 = 2.
  select((_selectedIndex + stepOf(key) + count) % count);
}

void FatherLayer::select(int index) {
  if (_selectedButton) {
    _selectedButton->stopActionByTag(HIGHLIGHT_TAG);
    // The wobble may have been stopped halfway, so the scale has to be put back by hand.
    _selectedButton->setScale(1);
  }
  _selectedIndex = index;
  _selectedButton = _buttons[index];
  butAction(_selectedButton);
}

void FatherLayer::butAction(Widget* button) {
  button->setScale(1);
  if (!button->getActionByTag(HIGHLIGHT_TAG)) button->runAction(highlight());
}

}  // namespace legacy
