/*
 * Gives a scene the director's design resolution as its content size.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

bool Scene::init() {
  setContentSize(Director::get().getDesignResolution());
  return true;
}

}  // namespace engine
