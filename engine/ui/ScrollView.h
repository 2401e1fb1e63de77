#pragma once

#include "engine/ui/Panel.h"

namespace engine::ui {

// A window on a larger content, which a finger drags and flings, also from a button inside it.
class ScrollView : public Panel {
 public:
  enum class Direction { Vertical, Horizontal };

  ScrollView();

  // The parent of everything that scrolls.
  Widget* content() const { return _content; }

  Direction getDirection() const { return _direction; }
  void setDirection(Direction direction) { _direction = direction; }

  // The content is never smaller than the view.
  void setInnerSize(Size size);

  // Points from the content's top or left end, from 0 to `maxOffset`. Setting it stops a fling.
  float getOffset() const { return _offset; }
  void setOffset(float offset);
  float maxOffset() const;

  // A nine-slice picture along the right or bottom edge that shows which part is in view.
  void setThumb(std::string_view name) { _thumb = frames::namedOrFile(name); }

  void onTouch(TouchPhase phase, const Touch& touch) override;
  bool takesOverTouch(const Touch& touch) const override;
  bool takesWheel(Vec2 way) const override;
  void onExit() override;

 protected:
  void animate(float dt) override;
  void drawWithChildren(Renderer& renderer, const Brush& brush) override;

  // The side that lies in the scrolling direction.
  float along(Size size) const;

 private:
  float dragged(Vec2 from, Vec2 to) const;
  void moveTo(float offset);
  void drawThumb(Renderer& renderer, Brush brush) const;

  Handle<Widget> _content;
  const SpriteFrame* _thumb = nullptr;
  Direction _direction = Direction::Vertical;
  float _offset = 0;
  float _speed = 0;  // of the offset, in points a second
  float _draggedThisFrame = 0;
};

}  // namespace engine::ui
