/*
 * Edits a string while the field holds the input's text focus. Typed text and editing keys build a
 * new string and pass it to setString; if it differs, layOut rebuilds the text and placeholder and
 * restarts the blink. Drawing asks for the focus each time, so the field keeps no flag of its own.
 */
#include "engine/ui/TextField.h"

#include "engine/base/Utf8.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Director.h"

namespace engine::ui {
namespace {

constexpr float BLINK_SECONDS = 1;
constexpr float CARET_WIDTH = 2;
constexpr float CARET_GAP = 2;
constexpr Color PLACEHOLDER_TINT = WHITE.withAlpha(110);

// Drops line breaks and tabs too, which keeps pasted text on one line.
bool isControl(char32_t character) {
  return character < U' ' || character == U'\x7f';
}

}  // namespace

TextField::TextField() {
  setTouchEnabled(true);
  setAnimated(true);
}

void TextField::setPlaceholder(std::string text) {
  _placeholder = std::move(text);
  layOut();
}

void TextField::focus() {
  Director::get().input().setTextFocus(this);
  _blinkTime = 0;
}

bool TextField::hasFocus() const {
  return Director::get().input().textFocus() == this;
}

void TextField::onTouch(TouchPhase phase, const Touch& touch) {
  if (phase == TouchPhase::Began && isEnabled()) focus();
  Text::onTouch(phase, touch);
}

void TextField::onTextInput(std::string_view utf8) {
  // Decoded first, so that a character of several bytes counts once towards the limit and is never
  // split.
  std::u32string characters = decodeUtf8(getString());
  for (char32_t typed : decodeUtf8(utf8)) {
    // Checked per character, so long input is cut, not refused: with a limit of 5, "abc" plus
    // "defg" gives "abcde".
    const bool isFull = _maxLength > 0 && characters.size() >= _maxLength;
    if (!isFull && !isControl(typed)) characters += typed;
  }
  setString(encodeUtf8(characters));
}

void TextField::onEditingKey(std::string_view key) {
  if (key == keys::BACKSPACE) {
    std::u32string characters = decodeUtf8(getString());
    if (!characters.empty()) characters.pop_back();
    setString(encodeUtf8(characters));
  } else if (key == keys::ENTER || key == keys::BACK) {
    Director::get().input().setTextFocus(nullptr);
  }
}

void TextField::layOut() {
  Text::layOut();
  _placeholderLayout = TextLayout(_placeholder, getStyle());
  // Keeps the caret visible right after each change.
  _blinkTime = 0;
}

void TextField::draw(Renderer& renderer, const Brush& brush) {
  Text::draw(renderer, brush);
  if (hasFocus()) {
    drawCaret(renderer, brush);
  } else if (getString().empty()) {
    _placeholderLayout.draw(renderer, {brush.transform, brush.tint * PLACEHOLDER_TINT});
  }
}

void TextField::drawCaret(Renderer& renderer, Brush brush) const {
  // Shown in the first half of each second: a time of 1.3 leaves 0.3 and draws, 1.7 leaves 0.7 and
  // does not.
  if (std::fmod(_blinkTime, BLINK_SECONDS) > BLINK_SECONDS / 2) return;
  const float height = getStyle().fontSize;
  const Vec2 foot = shown().endPosition() + Vec2{CARET_GAP, -height / 2};
  brush.tint = brush.tint * getStyle().color;
  renderer.fillRect({foot, {CARET_WIDTH, height}}, brush);
}

}  // namespace engine::ui
