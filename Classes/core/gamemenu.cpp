/*
 * Builds menu screens through the given factories, keeps them in a cache and hands them out again.
 * Numbers that share a screen are first reduced to one key. `setFactories` has to come first;
 * `initMenus` can then build the screens ahead, one number a call, and `getScene` builds whatever
 * is still lacking. Replacing, pushing and overlaying all fetch through `getScene`, so the screen
 * is detached, tidied and given its `reinit` before it is shown.
 */
#include "core/gamemenu.h"

#include "data/DataCompute.h"
#include "data/GameLog.h"
#include "engine/scene/Director.h"

using engine::Director;

namespace gamemenu {
namespace {

constexpr int LAST_SCREEN_NUMBER = 56;

Factories givenFactories;
std::map<MenuType, engine::Handle<vq::VqScene>> screenCache;
int nextScreenNumber = 0;

// Several numbers can stand for one screen.
MenuType cacheKeyOf(MenuType type) {
  // The ranges here rely on the order of the enum, so a number inserted between their ends joins
  // the shared screen.
  if (type >= MENU_MAIN_READY_CLASSIC && type <= MENU_MAIN_COMPETITION) return MENU_MAIN;
  if (type == MENU_SHOP_ITEM_ALT) return MENU_SHOP_ITEM;
  if (type >= MENU_HELP_01 && type < MENU_DRAW) return MENU_HELP_01;
  return type;
}

// Null when the key names no screen.
vq::VqScene* findOrBuild(MenuType key) {
  if (vq::VqScene* screen = findScene(key)) return screen;
  const auto factory = givenFactories.screens.find(key);
  if (factory == givenFactories.screens.end()) return nullptr;
  // The factory runs before the map makes the entry, so a lookup during the build finds nothing
  // rather than a null screen.
  return screenCache[key] = factory->second();
}

// A screen that left the stage was cleaned up: the screens that lay on it lost their updates, and
// would stand still for good if it came back with them.
void dropLeftOverlays(vq::VqScene& screen) {
  // Removing a child changes the parent's list, so the loop runs over a copy.
  for (engine::Node* child : std::vector(screen.getChildren())) {
    if (dynamic_cast<vq::VqScene*>(child)) child->removeFromParent();
  }
}

}  // namespace

void setFactories(Factories factories) {
  // Screens from the earlier factories must not be served from the cache under the new ones.
  end();
  givenFactories = std::move(factories);
}

const Factories& factories() {
  return givenFactories;
}

// Meant to be called until it answers true. The calls for numbers 0 to 56 answer false, and the
// one after them true. Numbers that share another's screen, or have none, use up a call without
// building.
bool initMenus() {
  if (nextScreenNumber > LAST_SCREEN_NUMBER) return true;
  const auto type = static_cast<MenuType>(nextScreenNumber++);
  if (cacheKeyOf(type) == type) findOrBuild(type);
  return false;
}

vq::VqScene* getScene(MenuType type, std::function<void()> callback) {
  // Loading screens bypass the cache and `reinit`, and their callback is not used.
  if (type >= MENU_LOADING && type <= MENU_LOAD_TUTORIAL) return givenFactories.loading(type);

  vq::VqScene* screen = findOrBuild(cacheKeyOf(type));
  if (!screen) {
    gameLog.error("there is no screen {}", static_cast<int>(type));
    return nullptr;
  }
  // A node has one parent at a time, so a screen still shown as an overlay is taken from there
  // before it can be added elsewhere.
  if (screen->getParent()) screen->removeFromParent();
  if (!screen->isRunning()) dropLeftOverlays(*screen);
  screen->reinit(type, std::move(callback));
  return screen;
}

vq::VqScene* findScene(MenuType type) {
  const auto found = screenCache.find(cacheKeyOf(type));
  return found != screenCache.end() ? found->second.get() : nullptr;
}

void replaceScene(MenuType type) {
  vq::VqScene* screen = getScene(type);
  // A screen that is already running has been given its `reinit` by the fetch and just stays on
  // the stage.
  if (screen && screen != Director::get().getRunningScene()) Director::get().replaceScene(screen);
}

void pushScene(MenuType type, std::function<void()> callback) {
  vq::VqScene* screen = getScene(type, std::move(callback));
  if (!screen) return;
  Director::get().pushScene(screen);
  // The screen is reused, so toasts from its last showing may still hang on it.
  screen->removeChildrenByTag(DataCompute::TOAST_TAG);
}

void popScene() {
  Director::get().popScene();
}

vq::VqScene* showOverlay(engine::Node* parent, MenuType type, std::function<void()> callback,
                         std::string_view name) {
  vq::VqScene* screen = getScene(type, std::move(callback));
  if (screen) parent->addChild(screen, type == MENU_DRAW ? DRAW_Z : OVERLAY_Z, name);
  return screen;
}

void end() {
  screenCache.clear();
  // Lets `initMenus` build everything afresh, now that the cache is empty.
  nextScreenNumber = 0;
}

}  // namespace gamemenu
