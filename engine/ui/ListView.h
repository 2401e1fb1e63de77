#pragma once

#include "engine/ui/ScrollView.h"

namespace engine::ui {

// A scroll view that lines its visible items up, from the top or the left, centred across.
class ListView : public ScrollView {
 public:
  void setGap(float gap) { _gap = gap; }

  const std::vector<Handle<Node>>& items() const { return content()->getChildren(); }

  // Takes the item from its parent, if it has one.
  void appendItem(Node* item);
  void removeItem(Node* item);
  void clearItems();

  // Lines the items up again, after some were resized, hidden or shown.
  void refresh();

 private:
  float _gap = 0;
};

}  // namespace engine::ui
