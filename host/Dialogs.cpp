/*
 * Shows a dialog by loading its layout and handing the root to the director, then gives its
 * buttons listeners that take it down again. The two path dialogs share one way through, with a
 * text to fill in and a single button to close them. A layout without its confirm button ends the
 * call early, with nothing shown and no listener set.
 */
#include "host/Dialogs.h"

#include <optional>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

namespace host {
namespace {

using engine::Director;
using engine::ui::Layout;

constexpr const char* EXIT_LAYOUT = "host/exit.json";
constexpr const char* SAVE_MOVED_LAYOUT = "host/save_moved.json";
constexpr const char* SAVE_FAILED_LAYOUT = "host/save_failed.json";
constexpr const char* CONFIRM = "confirm";
constexpr const char* CANCEL = "cancel";
constexpr const char* PATH = "path";

constexpr engine::Logger hostLog{"host"};

// A dialog that cannot be answered would hold the game for good, so a damaged one is not shown.
std::optional<Layout> show(const char* path) {
  Layout layout = Layout::load(path);
  if (!layout.find(CONFIRM)) {
    hostLog.error("{} has no {} button, and is not shown", path, CONFIRM);
    return std::nullopt;
  }
  Director::get().setDialog(layout.root());
  return layout;
}

void closeOn(engine::ui::Widget* button, std::function<void()> then = {}) {
  button->setTouchListener([then = std::move(then)](auto*, engine::TouchPhase phase, const auto&) {
    if (phase != engine::TouchPhase::Ended) return;
    // The dialog goes first, so that `then` may put up another without losing it. The widget calls
    // a copy of this listener, so `then` outlasts the button's own.
    Director::get().setDialog(nullptr);
    if (then) then();
  });
}

void showPathDialog(const char* layoutPath, std::string_view path) {
  const std::optional<Layout> layout = show(layoutPath);
  if (!layout) return;
  layout->setText(PATH, path);
  closeOn(layout->get(CONFIRM));
}

}  // namespace

bool hasDialogAssets() {
  return engine::assetExists(EXIT_LAYOUT);
}

void showExitDialog(std::function<void()> onConfirmed) {
  const std::optional<Layout> layout = show(EXIT_LAYOUT);
  // Without a dialog `onConfirmed` is dropped unrun, so the game goes on.
  if (!layout) return;
  closeOn(layout->get(CONFIRM), std::move(onConfirmed));
  closeOn(layout->get(CANCEL));
}

void showSaveMovedDialog(std::string_view path) {
  showPathDialog(SAVE_MOVED_LAYOUT, path);
}

void showSaveFailedDialog(std::string_view folder) {
  showPathDialog(SAVE_FAILED_LAYOUT, folder);
}

}  // namespace host
