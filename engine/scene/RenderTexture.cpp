/*
 * Keeps a texture that nodes are painted into and shows it as a node's picture. `clear` and
 * `paint` send the current renderer's output into the texture; `draw` later puts it on the screen.
 */
#include "engine/scene/RenderTexture.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height) : _texture(make<Texture>(width, height)) {
  setAnchorPoint(ANCHOR_MIDDLE);
  setContentSize(_texture->size());
}

void RenderTexture::clear(Color color) {
  Renderer* renderer = Renderer::current();
  if (!renderer) return;
  renderer->drawInto(*_texture, Channels::All, [&] {
    // Erased first, or a translucent colour would leave the old picture showing through.
    renderer->drawArea(*Texture::white(), {0, 0, 1, 1}, renderer->visibleRect(),
                       {.blend = Blend::Erase});
    renderer->fillRect(renderer->visibleRect(), {.tint = color});
  });
}

void RenderTexture::paint(Node& node, Channels channels) {
  Renderer* renderer = Renderer::current();
  if (renderer) renderer->drawInto(*_texture, channels, [&] { node.visit(*renderer, {}); });
}

void RenderTexture::draw(Renderer& renderer, const Brush& brush) {
  // A framebuffer's rows run from the bottom up, a picture's from the top down.
  const Affine flip{1, 0, 0, -1, 0, getContentSize().height};
  // The flip applies before the node's transform: at height 100, y 0 goes to 100 and 100 to 0.
  renderer.drawArea(*_texture, {0, 0, _texture->width(), _texture->height()},
                    {{}, getContentSize()}, {brush.transform * flip, brush.tint, _blend});
}

}  // namespace engine
