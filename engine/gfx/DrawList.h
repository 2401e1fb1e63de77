#pragma once

#include <vector>

#include "engine/gfx/Quad.h"
#include "engine/gfx/Texture.h"

namespace engine {

// The quads of a frame, from back to front, until they are drawn. A software rasteriser pays for
// every pixel and every call, so the list gives the same picture with fewer of both. It reckons in
// the cells of a coarse grid over the screen.
class DrawList {
 public:
  // What the quads of one draw call share.
  struct State {
    Handle<Texture> texture;
    Blend blend;
    Rect clip;

    bool operator==(const State&) const = default;
  };

  // The colours of its corners are premultiplied.
  struct Item {
    State state;
    Quad quad;
    Rect bounds;  // of what the clip leaves
  };

  struct Batch {
    State state;
    std::vector<Quad> quads;
  };

  // Only while it is empty.
  void setScreen(Size screen) { _screen = {{}, screen}; }

  // Passes over a quad that lies outside the clip.
  void add(Texture& texture, const Quad& quad, Blend blend, const Rect& clip);

  // Drops every quad gathered so far.
  void clear() { _items.clear(); }

  // Drops what lies behind something solid, and the clear parts of large pictures.
  void cull();

  // Empties the list. A quad joins an earlier batch unless something that it overlaps comes
  // between.
  std::vector<Batch> takeBatches();

 private:
  Rect _screen;
  std::vector<Item> _items;
};

}  // namespace engine
