#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/ui/Caption.h"
#include "engine/ui/LayoutLoader.h"

namespace engine::ui {

// A tag or a name. It does not own the name, so it is for arguments and constants.
struct WidgetId {
  constexpr WidgetId(int tag) : tag(tag) {}
  constexpr WidgetId(const char* name) : name(name) {}
  constexpr WidgetId(std::string_view name) : name(name) {}
  WidgetId(const std::string& name) : name(name) {}

  int tag = Node::NO_TAG;
  std::string_view name;
};

// The widget that holds a node's string: the node itself, or a button's title. Null for others.
Caption* captionOf(Node* node);

// How game code reaches the widgets under a node, which it keeps alive. Cheap to copy.
//
// A widget that is missing, or of another type, logs an error that names it, and a stand-in that is
// never on stage takes its place. Setters cost only the search when nothing changes.
class Layout {
 public:
  Layout() = default;
  Layout(Node* root) : _root(root) {}

  static Layout load(std::string_view path) { return {loadLayout(path)}; }

  Node* root() const { return _root; }

  // The root or the first descendant with this id; null, and no error, when there is none.
  Node* find(WidgetId id) const;

  // Never null.
  template <std::derived_from<Node> T = Widget>
  T* get(WidgetId id) const {
    if (T* found = dynamic_cast<T*>(find(id))) return found;
    reportUnusable(id);
    return standIn<T>();
  }

  // The part of the tree under one widget, for ids that repeat from row to row.
  Layout sub(WidgetId id) const { return {get<Node>(id)}; }

  // Of a text, number label, text field or button.
  void setText(WidgetId id, std::string_view text) const;
  void setText(WidgetId id, int number) const { setText(id, std::to_string(number)); }
  const std::string& getText(WidgetId id) const;

  void setVisible(WidgetId id, bool visible) const { get<Node>(id)->setVisible(visible); }
  bool isVisible(WidgetId id) const { return get<Node>(id)->isVisible(); }
  void setEnabled(WidgetId id, bool enabled) const { get(id)->setEnabled(enabled); }

  // Of an image, panel, button or bar: a frame's name or a picture's path.
  void setImage(WidgetId id, std::string_view image) const;
  void setPercent(WidgetId id, float percent) const;

 private:
  template <class T>
  static T* standIn() {
    static const Handle<T> instance = [] {
      if constexpr (std::default_initializable<T>)
        return make<T>();
      else
        return T::create("");
    }();
    return instance;
  }

  Caption* caption(WidgetId id) const;
  void reportUnusable(WidgetId id) const;

  Handle<Node> _root;
};

}  // namespace engine::ui
