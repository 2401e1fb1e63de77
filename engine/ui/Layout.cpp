#include "engine/ui/Layout.h"

#include "engine/base/Log.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Button.h"

namespace engine::ui {
namespace {

// The names and tags from the top of the tree down to the node.
std::string pathOf(const Node* node) {
  std::string path;
  for (; node; node = node->getParent()) {
    if (!node->getName().empty()) {
      path.insert(0, "/" + node->getName());
    } else if (node->getTag() != Node::NO_TAG) {
      path.insert(0, "/" + std::to_string(node->getTag()));
    }
  }
  return path.empty() ? "an unnamed layout" : path.substr(1);
}

}  // namespace

// May change the tree: asking for a button's caption, even just to read it, creates the title if
// there is none.
Caption* captionOf(Node* node) {
  if (auto* button = dynamic_cast<Button*>(node)) return button->title();
  return dynamic_cast<Caption*>(node);
}

Node* Layout::find(WidgetId id) const {
  if (!_root) return nullptr;
  // A name takes precedence; the tag counts only when the name is empty.
  return id.name.empty() ? _root->findByTag(id.tag) : _root->findByName(id.name);
}

void Layout::setText(WidgetId id, std::string_view text) const {
  caption(id)->setString(text);
}

const std::string& Layout::getText(WidgetId id) const {
  return caption(id)->getString();
}

void Layout::setImage(WidgetId id, std::string_view image) const {
  get<ImageView>(id)->setImage(image);
}

void Layout::setPercent(WidgetId id, float percent) const {
  get<Bar>(id)->setPercent(percent);
}

Caption* Layout::caption(WidgetId id) const {
  Caption* found = captionOf(find(id));
  return found ? found : get<Caption>(id);
}

void Layout::reportUnusable(WidgetId id) const {
  engineLog.error("widget {} {} in {}", id.name.empty() ? std::to_string(id.tag) : id.name,
                  find(id) ? "is of another type" : "is missing", pathOf(_root));
}

}  // namespace engine::ui
