/*
 * Paints a rectangle of its content size, which `init` takes once from the director's design
 * resolution; it starts at opacity 0.
 */
#include "engine/scene/Layer.h"

#include "engine/gfx/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

bool Layer::init() {
  setContentSize(Director::get().getDesignResolution());
  setOpacity(0);
  return true;
}

void Layer::draw(Renderer& renderer, const Brush& brush) {
  renderer.fillRect({{}, getContentSize()}, brush);
}

}  // namespace engine
