#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture that nodes can be drawn into, anchored at its middle. What is drawn stays. Without a
// renderer nothing is drawn.
class RenderTexture : public Node {
 public:
  static RenderTexture* create(int width, int height) { return make<RenderTexture>(width, height); }
  RenderTexture(int width, int height);

  void setBlend(Blend blend) { _blend = blend; }

  void clear(Color color);

  // The node lies in the picture's own space.
  void paint(Node& node, Channels channels = Channels::All);

 protected:
  void draw(Renderer& renderer, const Brush& brush) override;

 private:
  Handle<Texture> _texture;
  Blend _blend = Blend::Normal;
};

}  // namespace engine
