#include "host/PointerInput.h"

#include <SDL.h>

#include <cstdint>

#include "engine/scene/Director.h"

namespace host {
namespace {

constexpr int MOUSE_TOUCH = 0;

engine::Input& input() {
  return engine::Director::get().input();
}

enum class Contact { Down, Move, Up };

// `point` is measured in the window's size from its top left corner. A press in a bar reaches
// nothing, and a touch that slides off the picture stays at its edge.
void touch(const engine::Letterbox& box, Contact contact, int id, engine::Vec2 point) {
  switch (contact) {
    case Contact::Down:
      if (box.shows(point)) input().touchDown(id, box.toDesign(point));
      return;
    case Contact::Move: return input().touchMove(id, box.toDesign(point));
    case Contact::Up: return input().touchUp(id, box.toDesign(point));
  }
}

void mouseTouch(const engine::Letterbox& box, Contact contact, int x, int y) {
  touch(box, contact, MOUSE_TOUCH, {static_cast<float>(x), static_cast<float>(y)});
}

// A touchpad's scroll comes in fractions of a notch. A desktop set to natural scrolling hands SDL
// numbers that are already turned round, and says so in `direction`: they are taken as they are, so
// that a list moves as every other window on that desktop does. A wheel over a bar reaches nothing.
// The event says where the pointer was as the wheel turned; it may have moved on since.
void mouseWheel(const engine::Letterbox& box, const SDL_MouseWheelEvent& event) {
  const engine::Vec2 point{static_cast<float>(event.mouseX), static_cast<float>(event.mouseY)};
  if (box.shows(point)) input().scroll(box.toDesign(point), {event.preciseX, event.preciseY});
}

// A finger is measured in fractions of the window.
void fingerTouch(const engine::Letterbox& box, Extent window, const SDL_TouchFingerEvent& event) {
  const int id = MOUSE_TOUCH + 1 + static_cast<uint16_t>(event.fingerId);
  const engine::Vec2 point{event.x * window.width, event.y * window.height};
  if (event.type == SDL_FINGERDOWN) touch(box, Contact::Down, id, point);
  if (event.type == SDL_FINGERMOTION) touch(box, Contact::Move, id, point);
  if (event.type == SDL_FINGERUP) touch(box, Contact::Up, id, point);
}

}  // namespace

bool handlePointer(const SDL_Event& event, const engine::Letterbox& box, Extent window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return true;
      const Contact contact = event.type == SDL_MOUSEBUTTONDOWN ? Contact::Down : Contact::Up;
      mouseTouch(box, contact, event.button.x, event.button.y);
      return true;
    }
    case SDL_MOUSEMOTION:
      mouseTouch(box, Contact::Move, event.motion.x, event.motion.y);
      return true;
    case SDL_MOUSEWHEEL: mouseWheel(box, event.wheel); return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: fingerTouch(box, window, event.tfinger); return true;
    default: return false;
  }
}

}  // namespace host
