#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

namespace engine::ui {

// The base of the widgets that show a string.
class Caption : public Widget {
 public:
  const std::string& getString() const { return _string; }

  // Costs nothing when the string stays the same.
  void setString(std::string_view text) {
    if (text == _string) return;
    _string = text;
    layOut();
  }

 protected:
  virtual void layOut() {}

 private:
  std::string _string;
};

}  // namespace engine::ui
