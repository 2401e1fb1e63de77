/*
 * Turns pictures, stretched frames and filled shapes into textured quads and sends them to GL in
 * batches. Setting a target fixes the screen size, viewport and outermost clip; drawing calls then
 * lead to drawQuad, which adds to the draw list. A flush culls the list and drawBatches sends it,
 * setting texture, blend and scissor for each batch. The program, stencil test, colour mask and
 * target are not kept per batch, so they may change only after a flush, or quads gathered earlier
 * would be drawn under them.
 */
#include "engine/gfx/Renderer.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/base/Clock.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/ShaderProgram.h"

namespace engine {
namespace {

constexpr size_t CORNERS = 4;
constexpr size_t INDICES_PER_QUAD = 6;
// The indices are 16 bits wide: 4096 quads have 16384 corners, so the highest index, 16383, fits.
constexpr size_t QUADS_PER_CALL = 4096;

// How long a frozen picture of what lies under a cover stands in for it, and how long it is kept
// when no cover asks for it.
constexpr int64_t FROZEN_MILLIS = 500;
constexpr int64_t UNUSED_FROZEN_MILLIS = 1000;
constexpr int FROZEN_BAND_ROWS = 48;

// Below this area, in square points, leaving the batch costs more than blending does.
constexpr float SMALLEST_UNBLENDED_AREA = 200 * 200;

constexpr std::string_view VERTEX_SHADER = R"(
  uniform vec2 u_screen;
  attribute vec2 a_position;
  attribute vec2 a_texCoord;
  attribute vec4 a_color;
  varying vec2 v_texCoord;
  varying vec4 v_color;
  void main() {
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
  })";

constexpr std::string_view PICTURE_SHADER = R"(
  precision highp float;
  uniform highp sampler2D u_texture;
  varying vec2 v_texCoord;
  varying vec4 v_color;
  void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
  })";

// Runs with colour writes off, so what counts is the discard, which keeps faint texels from
// changing the stencil. The vertex colour is not looked at: a faint tint masks as fully as a
// strong one.
constexpr std::string_view MASK_SHADER = R"(
  precision highp float;
  uniform sampler2D u_texture;
  varying vec2 v_texCoord;
  void main() {
    if (texture2D(u_texture, v_texCoord).a <= 0.05) discard;
    gl_FragColor = vec4(1.0);
  })";

int renderersMade = 0;
Renderer* currentRenderer = nullptr;

// With premultiplied colours, light is added by giving it no alpha: no change of GL state.
Color premultiplied(Color color, Blend blend) {
  // Blending gives source + target * (1 - source alpha), so at alpha 0 the target stays whole and
  // the source is added. That lets drawQuad file additive quads as normal ones.
  const Color scaled = color * Color{color.a, color.a, color.a};
  return blend == Blend::Additive ? scaled.withAlpha(0) : scaled;
}

Rect toRect(PixelRect area) {
  return {{static_cast<float>(area.x), static_cast<float>(area.y)},
          {static_cast<float>(area.width), static_cast<float>(area.height)}};
}

// Blending is dropped only where it would change nothing. The area is that of the upright bounds
// on the screen: 200 by 200 points qualifies, 250 by 150, being 37500, does not.
Brush unblendedIfWorthwhile(Brush brush, bool isOpaque, Size size) {
  const Size shown = brush.transform.bounds({{}, size}).size;
  if (isOpaque && brush.blend == Blend::Normal && brush.tint.a == 255 &&
      shown.width * shown.height >= SMALLEST_UNBLENDED_AREA) {
    brush.blend = Blend::Opaque;
  }
  return brush;
}

// Where a nine-slice is cut along one side; borders that do not fit shrink in proportion.
std::array<float, 4> cutsAlong(float length, float before, float after) {
  // Length 100 with borders 10 and 20 is cut at 0, 10, 80, 100. Length 10 with borders 8 and 12
  // shrinks them by 0.5, giving 0, 4, 4, 10: the borders meet instead of overlapping.
  const float shrink = before + after > length ? length / (before + after) : 1;
  return {0, before * shrink, length - after * shrink, length};
}

GLuint makeIndexBuffer() {
  std::vector<uint16_t> indices;
  for (size_t first = 0; first < QUADS_PER_CALL * CORNERS; first += CORNERS) {
    for (const size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
  }
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(),
               GL_STATIC_DRAW);
  return buffer;
}

// Has to come after isTexelForPixel, which compares texel positions while they still count in
// pixels.
void normaliseTexels(std::span<Quad> quads, const Texture& texture) {
  for (Quad& quad : quads) {
    for (Corner& corner : quad) corner.texel = texture.toGl(corner.texel);
  }
}

bool isWhole(float number) {
  constexpr float LEEWAY = 1e-3f;
  return std::abs(number - std::round(number)) < LEEWAY;
}

// Whether each texel of the quad falls on one pixel, unscaled and unturned, so that the nearest
// texel is all that filtering would give. It may be mirrored.
bool isTexelForPixel(const Quad& quad, Vec2 pixelsPerPoint) {
  const auto pixel = [pixelsPerPoint](const Corner& corner) {
    return Vec2{corner.position.x * pixelsPerPoint.x, corner.position.y * pixelsPerPoint.y};
  };
  // A level bottom edge and an upright right edge rule out turning. At 2 pixels per point, a quad
  // from x = 10 to 26 covers 32 pixels and fits 32 texels; from x = 10.25 it would start at pixel
  // 20.5 and fail.
  const Vec2 first = pixel(quad[0]);
  const Vec2 second = pixel(quad[1]);
  const Vec2 third = pixel(quad[2]);
  const Vec2 texels = quad[2].texel - quad[0].texel;
  return first.y == second.y && second.x == third.x &&
         std::abs(third.x - first.x) == std::abs(texels.x) &&
         std::abs(third.y - first.y) == std::abs(texels.y) && isWhole(first.x) &&
         isWhole(first.y) && isWhole(quad[0].texel.x) && isWhole(quad[0].texel.y);
}

void setEnabled(GLenum capability, bool enabled) {
  (enabled ? glEnable : glDisable)(capability);
}

void applyBlend(Blend blend) {
  // Erase gives the source no share, so the target is merely scaled by 1 - source alpha.
  const GLenum sourceShare = blend == Blend::Straight ? GL_SRC_ALPHA : GL_ONE;
  setEnabled(GL_BLEND, blend != Blend::Opaque);
  glBlendFunc(blend == Blend::Erase ? GL_ZERO : sourceShare, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

// The programs are linked before the renderer is counted and made current, so one whose shaders
// fail, which makes linkProgram throw, never counts as existing.
Renderer::Renderer()
    : _program(linkProgram("picture shader", VERTEX_SHADER, PICTURE_SHADER)),
      _maskProgram(linkProgram("mask shader", VERTEX_SHADER, MASK_SHADER)),
      _indexBuffer(makeIndexBuffer()) {
  glGenBuffers(1, &_vertexBuffer);
  ++renderersMade;
  currentRenderer = this;
}

// The GL objects go with the context.
Renderer::~Renderer() {
  currentRenderer = nullptr;
}

int Renderer::generation() {
  return currentRenderer ? renderersMade : 0;
}

Renderer* Renderer::current() {
  return currentRenderer;
}

// --- The frame ---

void Renderer::beginFrame(Size screen, PixelRect picture) {
  _statistics = {};
  if (wallClockMillis() - _frozen.usedAt > UNUSED_FROZEN_MILLIS) _frozen.picture = nullptr;
  setTarget(screen, picture);
  // A clear ignores the viewport, so bars around the picture turn black too.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::setTarget(Size screen, PixelRect picture) {
  _screen = screen;
  _picture = picture;
  // The first entry is the whole screen. applyClip takes it to mean no clip, so it has to stay at
  // the bottom of the stack.
  _visibleRects = {{{}, screen}};
  _list.setScreen(screen);
  bindPipeline();
}

void Renderer::bindPipeline() {
  const auto bindAttribute = [](GLuint attribute, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Corner),
                          reinterpret_cast<const void*>(offset));
  };
  glViewport(_picture.x, _picture.y, _picture.width, _picture.height);
  // The vertex buffer is bound before the attributes are described, as glVertexAttribPointer ties
  // them to the buffer bound at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  bindAttribute(ATTRIBUTE_POSITION, 2, GL_FLOAT, offsetof(Corner, position));
  bindAttribute(ATTRIBUTE_TEX_COORD, 2, GL_FLOAT, offsetof(Corner, texel));
  bindAttribute(ATTRIBUTE_COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color));
  useProgram(_program);
}

// A uniform belongs to its program, so the size is sent at each switch; otherwise a program last
// used for another target would keep that target's size.
void Renderer::useProgram(unsigned program) const {
  glUseProgram(program);
  glUniform2f(glGetUniformLocation(program, "u_screen"), _screen.width, _screen.height);
}

void Renderer::endFrame() {
  flush();
}

Image Renderer::readPixels() {
  flush();
  Image image(_picture.width, _picture.height);
  glReadPixels(_picture.x, _picture.y, _picture.width, _picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               image.bytes.data());
  const size_t rowBytes = static_cast<size_t>(image.width) * Image::CHANNELS;
  // GL's first row is the bottom one, the image's the top one. The middle row of an odd height
  // stays where it is.
  for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(image.pixel(0, top), image.pixel(0, top) + rowBytes, image.pixel(0, bottom));
  }
  return image;
}

float Renderer::pixelsPerPoint() const {
  return std::max(_picture.width / _screen.width, _picture.height / _screen.height);
}

// --- Pictures and shapes ---

void Renderer::drawFrame(const SpriteFrame& frame, const Brush& brush) {
  if (brush.tint.a == 0 || !visibleRect().intersects(brush.transform.bounds(frame.placement))) {
    return;
  }
  Texture& texture = *frame.texture;
  if (!frame.isWholeFile) {
    drawArea(texture, frame.area, frame.placement,
             unblendedIfWorthwhile(brush, frame.isOpaque, frame.size));
    return;
  }
  const Rect area = toRect(texture.visibleArea());
  const float points = 1 / texture.density();
  // Rows count down from the texture's top, points up from its bottom. At density 2, rows 10 to 40
  // of a texture 64 high end 24 pixels above the bottom, so the target starts at 12 points and is
  // 15 high.
  const Rect target{Vec2{area.minX(), texture.height() - area.maxY()} * points, area.size * points};
  drawTexels(texture, area, target, unblendedIfWorthwhile(brush, texture.isOpaque(), frame.size));
}

void Renderer::drawStretched(const SpriteFrame& frame, Size size, const Brush& brush) {
  // An empty frame would lead to a division by zero here and in drawNineSlice.
  if (Rect{{}, frame.size}.isEmpty() || Rect{{}, size}.isEmpty()) return;
  if (frame.slice != Insets()) return drawNineSlice(frame, size, brush);
  const Affine stretch{size.width / frame.size.width, 0, 0, size.height / frame.size.height};
  drawFrame(frame, {brush.transform * stretch, brush.tint, brush.blend});
}

void Renderer::drawNineSlice(const SpriteFrame& frame, Size size, const Brush& brush) {
  const Insets& slice = frame.slice;
  const Rect area = toRect(frame.area);
  const float density = area.size.width / frame.size.width;
  const auto xs = cutsAlong(size.width, slice.left, slice.right);
  const auto ys = cutsAlong(size.height, slice.bottom, slice.top);
  // The texture is cut in pixels and the target in points, hence the density. Row 0 is the bottom
  // one, so its texels are measured back from the area's maxY.
  const auto us = cutsAlong(area.size.width, slice.left * density, slice.right * density);
  const auto vs = cutsAlong(area.size.height, slice.bottom * density, slice.top * density);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const Rect texels = Rect::between({area.minX() + us[column], area.maxY() - vs[row + 1]},
                                        {area.minX() + us[column + 1], area.maxY() - vs[row]});
      const Rect target = Rect::between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
      drawTexels(*frame.texture, texels, target, brush);
    }
  }
}

void Renderer::drawArea(Texture& texture, PixelRect area, const Rect& target, const Brush& brush) {
  drawTexels(texture, toRect(area), target, brush);
}

void Renderer::drawTexels(Texture& texture, const Rect& texels, const Rect& target,
                          const Brush& brush) {
  if (brush.tint.a == 0 || target.isEmpty()) return;
  const auto corner = [&](float x, float y, float u, float v) {
    return Corner{brush.transform({x, y}), {u, v}, brush.tint};
  };
  // Texels count down from the top, points up from the bottom.
  drawQuad(texture,
           {corner(target.minX(), target.minY(), texels.minX(), texels.maxY()),
            corner(target.maxX(), target.minY(), texels.maxX(), texels.maxY()),
            corner(target.maxX(), target.maxY(), texels.maxX(), texels.minY()),
            corner(target.minX(), target.maxY(), texels.minX(), texels.minY())},
           brush.blend);
}

void Renderer::fillRect(const Rect& rect, const Brush& brush) {
  drawArea(*Texture::white(), {0, 0, 1, 1}, rect, unblendedIfWorthwhile(brush, true, rect.size));
}

void Renderer::fillConvex(std::span<const Vec2> points, const Brush& brush) {
  const auto corner = [&](size_t index) {
    return Corner{brush.transform(points[std::min(index, points.size() - 1)]), {}, brush.tint};
  };
  // A fan from the first point, two triangles to a quad, which is why the shape must be convex.
  // Five points give the quads 0, 1, 2, 3 and 0, 3, 4, 4, where the repeated last point makes a
  // triangle without area. Fewer than three points draw nothing.
  for (size_t i = 1; i + 1 < points.size(); i += 2) {
    drawQuad(*Texture::white(), {corner(0), corner(i), corner(i + 1), corner(i + 2)}, brush.blend);
  }
}

// --- Batching ---

void Renderer::drawQuad(Texture& texture, const Quad& quad, Blend blend) {
  Quad tinted = quad;
  for (Corner& corner : tinted) corner.color = premultiplied(corner.color, blend);
  if (_watcher) _watcher(tinted);
  _list.add(texture, tinted, blend == Blend::Additive ? Blend::Normal : blend, visibleRect());
}

void Renderer::flush() {
  _list.cull();
  drawBatches();
}

void Renderer::drawBatches() {
  const Vec2 pixelsPerPoint{_picture.width / _screen.width, _picture.height / _screen.height};
  for (auto& [state, quads] : _list.takeBatches()) {
    glBindTexture(GL_TEXTURE_2D, state.texture->glName());
    // The choice holds for the whole batch, so a single quad off the pixel grid rules out nearest
    // sampling for all of them.
    state.texture->sampleNearest(state.blend == Blend::Opaque &&
                                 std::ranges::all_of(quads, [pixelsPerPoint](const Quad& quad) {
                                   return isTexelForPixel(quad, pixelsPerPoint);
                                 }));
    applyBlend(state.blend);
    applyClip(state.clip);
    normaliseTexels(quads, *state.texture);
    // Indices start at 0 in each call, so vertices are uploaded in portions: 5000 quads take one
    // call of 4096 and one of 904.
    for (size_t first = 0; first < quads.size(); first += QUADS_PER_CALL) {
      const size_t count = std::min(quads.size() - first, QUADS_PER_CALL);
      glBufferData(GL_ARRAY_BUFFER, count * sizeof(Quad), &quads[first], GL_STREAM_DRAW);
      glDrawElements(GL_TRIANGLES, count * INDICES_PER_QUAD, GL_UNSIGNED_SHORT, nullptr);
      ++_statistics.drawCalls;
    }
    _statistics.quads += static_cast<int>(quads.size());
  }
  // A scissor left on would confine the next glClear, of the frame or of the stencil, to the last
  // batch's clip.
  glDisable(GL_SCISSOR_TEST);
}

// --- Other programs and targets ---

void Renderer::drawWith(ShaderProgram& program, const std::function<void()>& draw) {
  // Quads gathered so far belong to the renderer's own program and go out before the other takes
  // over. If that one is broken, draw is not run at all.
  flush();
  if (!program.use(_screen)) return;
  draw();
  drawBatches();  // unculled, as there is no telling what the program makes of the texture
  bindPipeline();
}

void Renderer::drawInto(Texture& texture, Channels channels, const std::function<void()>& draw) {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.glName(), 0);
  // This replaces the screen, picture and clips, and nothing here puts them back: beginFrame has
  // to set the window's again. The texture is not cleared, so what draw leaves uncovered stays.
  setTarget(texture.size(), {0, 0, texture.width(), texture.height()});
  const bool writesColor = channels == Channels::All;
  glColorMask(writesColor, writesColor, writesColor, GL_TRUE);
  draw();
  endFrame();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDeleteFramebuffers(1, &framebuffer);  // which binds the window's again
}

// --- Frozen covers ---

void Renderer::freezeBelow(const void* cover, const Affine& where) {
  _frozen.usedAt = wallClockMillis();
  // A picture still held replaces what was gathered: the list is emptied and the picture drawn
  // opaque over the screen. Otherwise a new one is taken, except inside a mask, and the gathered
  // quads are shown themselves.
  if (holdsFrozen(cover, where)) {
    _list.clear();
    drawFrozen();
  } else if (_stencilLevel == 0) {
    takeFrozen(cover, where);
  }
}

bool Renderer::holdsFrozen(const void* cover, const Affine& where) const {
  // A picture taken at 10000 serves up to 10499. The age is negative once the wall clock has been
  // set back; without that check the picture could stay until the clock caught up.
  const int64_t age = wallClockMillis() - _frozen.takenAt;
  return _frozen.picture && _frozen.cover == cover && _frozen.where == where && age >= 0 &&
         age < FROZEN_MILLIS && _frozen.picture->width() == _picture.width &&
         _frozen.picture->height() == _picture.height;
}

void Renderer::takeFrozen(const void* cover, const Affine& where) {
  if (!_frozen.picture || _frozen.picture->width() != _picture.width ||
      _frozen.picture->height() != _picture.height) {
    _frozen.picture = make<Texture>(_picture.width, _picture.height);
  }
  _frozen.cover = cover;
  _frozen.where = where;
  _frozen.takenAt = wallClockMillis();
  // Read back and written a band at a time, the screen takes a software GL less memory than
  // copied on the card.
  flush();
  Image band(_picture.width, std::min(_picture.height, FROZEN_BAND_ROWS));
  // Row 0 of the picture receives the screen's bottom row, which drawFrozen makes up for with its
  // flip. A height of 100 is read in bands of 48, 48 and 4 rows.
  for (int bottom = 0; bottom < _picture.height; bottom += band.height) {
    if (_picture.height - bottom < band.height)
      band = Image(_picture.width, _picture.height - bottom);
    glReadPixels(_picture.x, _picture.y + bottom, band.width, band.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, band.bytes.data());
    _frozen.picture->write(0, bottom, band);
  }
}

void Renderer::drawFrozen() {
  // A framebuffer's rows run from the bottom up, a picture's from the top down.
  const Affine flip{1, 0, 0, -1, 0, _screen.height};
  Texture& picture = *_frozen.picture;
  drawArea(picture, {0, 0, picture.width(), picture.height()}, {{}, _screen},
           {flip, WHITE, Blend::Opaque});
}

// --- Clipping ---

void Renderer::pushClip(const Rect& rect) {
  // A nested clip can narrow the visible part but never widen it.
  _visibleRects.push_back(rect.intersection(visibleRect()));
}

void Renderer::popClip() {
  _visibleRects.pop_back();
}

void Renderer::applyClip(const Rect& rect) const {
  // Edges are rounded rather than sizes, so rectangles sharing an edge leave neither gap nor
  // overlap. At 1.5 pixels per point, 1 to 2 becomes pixels 2 to 3, and 2 to 3 becomes 3 to 5.
  const auto column = [this](float x) {
    return _picture.x + std::lround(x * _picture.width / _screen.width);
  };
  const auto row = [this](float y) {
    return _picture.y + std::lround(y * _picture.height / _screen.height);
  };
  setEnabled(GL_SCISSOR_TEST, rect != _visibleRects.front());
  glScissor(column(rect.minX()), row(rect.minY()), column(rect.maxX()) - column(rect.minX()),
            row(rect.maxY()) - row(rect.minY()));
}

void Renderer::drawWithin(const Rect& rect, const Affine& transform,
                          const std::function<void()>& draw) {
  // A scissor is always upright, so a turned or skewed rectangle goes through the stencil, at the
  // price of extra flushes.
  if (transform.b != 0 || transform.c != 0) {
    return drawMasked([&] { fillRect(rect, {transform}); }, draw);
  }
  pushClip(transform.bounds(rect));
  draw();
  popClip();
}

// The stencil buffer counts how many of the nested masks let each pixel through.
void Renderer::drawMasked(const std::function<void()>& drawMask,
                          const std::function<void()>& drawContent, bool inverted) {
  const auto drawEverything = [this] { fillRect(visibleRect(), {}); };
  const int outer = _stencilLevel;
  const int inner = outer + 1;
  flush();
  // Only an outermost mask clears; a nested one builds on the counts already there.
  if (outer == 0) glClear(GL_STENCIL_BUFFER_BIT);
  if (inverted) {
    // All visible pixels are raised first and those under the mask lowered again, which leaves the
    // others at inner.
    changeStencil(drawEverything, outer, inner);
    changeStencil(drawMask, inner, outer);
  } else {
    changeStencil(drawMask, outer, inner);
  }
  requireStencil(inner);
  drawContent();
  flush();
  // An outermost mask need not undo its counts, as the next one clears them. A nested mask must,
  // or outer content drawn later would be missing wherever the count still stood at inner.
  if (outer > 0) changeStencil(drawEverything, inner, outer);
  requireStencil(outer);
}

void Renderer::changeStencil(const std::function<void()>& drawShape, int from, int to) {
  useProgram(_maskProgram);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  // Only pixels at this count change, so overlapping shapes in one mask count once: when the first
  // has raised a pixel from 0 to 1, the second no longer matches. It also keeps a nested mask
  // within the outer one.
  glStencilFunc(GL_EQUAL, from, ~0u);
  glStencilOp(GL_KEEP, GL_KEEP, to > from ? GL_INCR : GL_DECR);
  drawShape();
  // Without this the shapes would still be in the list when colour writes return, and would show
  // on the screen.
  flush();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  useProgram(_program);
}

void Renderer::requireStencil(int level) {
  _stencilLevel = level;
  setEnabled(GL_STENCIL_TEST, level > 0);
  glStencilFunc(GL_EQUAL, level, ~0u);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace engine
