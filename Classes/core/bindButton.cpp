/*
 * Wraps the click sound and the callback in one touch listener, which the widget is given. The
 * sound comes with the press, and visibility is tested only at the release.
 */
#include "core/bindButton.h"

#include "data/GameLog.h"
#include "engine/ui/Widget.h"

using engine::TouchPhase;

namespace {

auto clickSoundThenCall(sound::SEList click, std::function<void()> callback) {
  return [click, callback = std::move(callback)](auto* self, TouchPhase phase, const auto&) {
    if (phase == TouchPhase::Began) sound::playSE(click);
    if (phase == TouchPhase::Ended && self->isVisibleInTree()) callback();
  };
}

}  // namespace

void bindButton(engine::Node* button, std::function<void()> callback, sound::SEList click) {
  auto* widget = dynamic_cast<engine::ui::Widget*>(button);
  // A null button fails the cast too. An empty callback is refused here because calling it would
  // throw at the release.
  if (!widget || !callback) return gameLog.error("bindButton needs a widget and a callback");
  widget->setTouchListener(clickSoundThenCall(click, std::move(callback)));
}
