#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/ui/Layout.h"

// The clipped list of the daily tasks and of the achievements, scrolled by a drag or by its bar.
//
// Six row widgets show any number of entries from six up: a row that leaves at one end is refilled
// and comes back at the other. Touches only leave a wish, which `update` carries out.
class TaskList {
 public:
  static constexpr int ROW_COUNT = 6;
  static constexpr float ROW_HEIGHT = 100;

  struct Shape {
    std::string_view rowLayout;
    int dragArea;
    engine::Size window;
    engine::Vec2 centre;  // of the window, in its holder
    float rowX;           // from that centre
    float visibleLength;  // how much of the list is left in view at its end
    float thumbTopY;      // on the screen
    float thumbBottomY;
  };

  using Filler = std::function<void(const engine::ui::Layout& row, int entry)>;

  // Builds the list into a screen's layout, whose listeners then refer to this object.
  void init(const engine::ui::Layout& screen, const Shape& shape, Filler filler);

  // In every row, a press of that button calls back with the entry that the row shows.
  void bindRowButton(int tag, const std::function<void(int entry)>& callback);

  // For each opening of the screen: back to the top. `reload` must follow.
  void rewind();

  // Refills every row, where the list now stands.
  void reload(int entryCount);

  void update();

 private:
  static constexpr int NO_ENTRY = -1;

  struct Row {
    engine::ui::Layout ui;
    int entry = NO_ENTRY;
  };

  void listen(const engine::ui::Layout& screen);
  float maxOffset() const;
  void scrollTo(float offset);

  Shape _shape{};
  Filler _filler;
  std::array<Row, ROW_COUNT> _rows;
  engine::Node* _list = nullptr;
  engine::Node* _thumb = nullptr;
  int _entryCount = ROW_COUNT;
  float _offset = 0;  // from the top of the first entry
  float _dragDelta = 0;
  std::optional<float> _sliderY;
};
