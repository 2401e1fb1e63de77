#pragma once

#include "engine/ui/Text.h"

namespace engine::ui {

// One line of text that the player edits. A touch gives it the keyboard; Enter, the back key or a
// touch elsewhere takes it away.
class TextField : public Text {
 public:
  TextField();

  // Shown faintly while the field is empty.
  void setPlaceholder(std::string text);

  // How many characters can be typed; 0 for no limit.
  void setMaxLength(size_t characters) { _maxLength = characters; }

  void focus();
  bool hasFocus() const;

  void onTouch(TouchPhase phase, const Touch& touch) override;
  void onTextInput(std::string_view utf8) override;
  void onEditingKey(std::string_view key) override;

 protected:
  void layOut() override;
  void animate(float dt) override { _blinkTime += dt; }
  void draw(Renderer& renderer, const Brush& brush) override;

 private:
  void drawCaret(Renderer& renderer, Brush brush) const;

  std::string _placeholder;
  TextLayout _placeholderLayout;
  size_t _maxLength = 0;
  float _blinkTime = 0;
};

}  // namespace engine::ui
