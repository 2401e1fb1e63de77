#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/SpriteFrame.h"

namespace engine {

class ShaderProgram;

enum class Channels { All, AlphaOnly };

// How something is put on the screen.
struct Brush {
  Affine transform;  // from its own points to the screen's
  Color tint;
  Blend blend = Blend::Normal;

  // The moment of the picture, from the step before the last (0) to the last (1). Below 1, the
  // space also has its screen places before the last step and now, which its contents are drawn
  // between.
  float stepFraction = 1;
  Affine before;
  Affine after;

  // The same moment, in a space placed within this one.
  Brush within(const Affine& inner) const {
    return {transform * inner, tint, blend, stepFraction, before * inner, after * inner};
  }
};

// Draws quads with OpenGL ES 2, gathered in a `DrawList`: nothing is drawn before a flush. At most
// one renderer exists, and only while a GL context does.
class Renderer {
 public:
  struct Statistics {
    int drawCalls = 0;
    int quads = 0;
  };

  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Counts the renderers made so far, and is 0 while there is none. GL names are only valid in
  // the generation that made them.
  static int generation();
  static Renderer* current();  // null while there is none

  // `screen` points are stretched over the picture, a rectangle of the bound framebuffer counted
  // from its bottom left corner. The whole framebuffer is cleared to black first.
  void beginFrame(Size screen, PixelRect picture);
  void beginFrame(Size screen, int pixelWidth, int pixelHeight) {
    beginFrame(screen, {0, 0, pixelWidth, pixelHeight});
  }
  void endFrame();
  Image readPixels();  // of the picture
  const Statistics& statistics() const { return _statistics; }

  float pixelsPerPoint() const;

  // The part of the screen that clipping has left; what lies outside need not be submitted.
  const Rect& visibleRect() const { return _visibleRects.back(); }

  // A frame at its own size, its bottom left corner at the origin.
  void drawFrame(const SpriteFrame& frame, const Brush& brush);

  // A frame stretched over (0, 0) to `size`; a nine-slice frame keeps its borders.
  void drawStretched(const SpriteFrame& frame, Size size, const Brush& brush);

  // `area` of the texture, upright over `target`.
  void drawArea(Texture& texture, PixelRect area, const Rect& target, const Brush& brush);

  void fillRect(const Rect& rect, const Brush& brush);
  void fillConvex(std::span<const Vec2> points, const Brush& brush);
  void drawQuad(Texture& texture, const Quad& quad, Blend blend);

  // Shows `seen` each quad as the draw list takes it, until it is given another or none: how a
  // measure reads where things were drawn.
  void watchQuads(std::function<void(const Quad&)> seen) { _watcher = std::move(seen); }

  // Clips to a rectangle of the screen until the matching `popClip`.
  void pushClip(const Rect& rect);
  void popClip();

  // Runs `draw` clipped to a rectangle that may be turned.
  void drawWithin(const Rect& rect, const Affine& transform, const std::function<void()>& draw);

  // Runs `drawContent` clipped to the pixels that `drawMask` covers, or to the others.
  void drawMasked(const std::function<void()>& drawMask, const std::function<void()>& drawContent,
                  bool inverted = false);

  // Runs `draw` with another program, unless that is broken. `draw` may call GL itself: the
  // renderer's state is restored afterwards.
  void drawWith(ShaderProgram& program, const std::function<void()>& draw);

  // Runs `draw` with the texture as the screen. Only between frames.
  void drawInto(Texture& texture, Channels channels, const std::function<void()>& draw);

  // For a cover over what stands still, or that hides nearly all of it: the screen so far is copied
  // into a picture now and then, and that picture stands in for what lies under the cover in
  // between, so that what shows through may be some tenths of a second old. `cover` tells one cover
  // from another, and `where` is where it lies.
  void freezeBelow(const void* cover, const Affine& where);

  // Of the picture.
  int pixelWidth() const { return _picture.width; }
  int pixelHeight() const { return _picture.height; }

  // Submits what has been gathered.
  void flush();

 private:
  void setTarget(Size screen, PixelRect picture);
  void bindPipeline();
  void useProgram(unsigned program) const;
  void drawNineSlice(const SpriteFrame& frame, Size size, const Brush& brush);
  void drawTexels(Texture& texture, const Rect& texels, const Rect& target, const Brush& brush);
  void drawBatches();
  void applyClip(const Rect& rect) const;
  void changeStencil(const std::function<void()>& drawShape, int from, int to);
  void requireStencil(int level);
  bool holdsFrozen(const void* cover, const Affine& where) const;
  void takeFrozen(const void* cover, const Affine& where);
  void drawFrozen();

  unsigned _program = 0;
  unsigned _maskProgram = 0;
  unsigned _vertexBuffer = 0;
  unsigned _indexBuffer = 0;

  Size _screen;
  PixelRect _picture;
  std::vector<Rect> _visibleRects;
  int _stencilLevel = 0;

  DrawList _list;
  std::function<void(const Quad&)> _watcher;
  Statistics _statistics;

  struct Frozen {
    const void* cover = nullptr;
    Affine where;
    int64_t takenAt = 0;  // on the wall clock, in milliseconds
    int64_t usedAt = 0;
    Handle<Texture> picture;
  };
  Frozen _frozen;
};

}  // namespace engine
