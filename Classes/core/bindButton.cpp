#include "core/bindButton.h"

#include "data/GameLog.h"
#include "engine/ui/Widget.h"

using engine::TouchPhase;

void bindButton(engine::Node* button, std::function<void()> callback, sound::SEList click) {
  auto* widget = dynamic_cast<engine::ui::Widget*>(button);
  if (!widget || !callback) return gameLog.error("bindButton needs a widget and a callback");

  widget->setTouchListener(
      [callback = std::move(callback), click](auto* self, TouchPhase phase, auto&) {
        if (phase == TouchPhase::Began) sound::playSE(click);
        if (phase == TouchPhase::Ended && self->isVisibleInTree()) callback();
      });
}
