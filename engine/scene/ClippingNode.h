#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where its stencil draws. The stencil lies in this node's space without
// being a child. Outside the bounds of a `DrawNode` stencil, the children take no touches either.
class ClippingNode : public Node {
 public:
  static ClippingNode* create(Node* stencil) { return make<ClippingNode>(stencil); }
  explicit ClippingNode(Node* stencil) : _stencil(stencil) {}

  // Shows the children where the stencil does not draw.
  void setInverted(bool inverted) { _isInverted = inverted; }

  std::optional<Rect> clippingRect() const override;

 protected:
  void drawWithChildren(Renderer& renderer, const Brush& brush) override;

 private:
  bool isPlainRectangle(const Affine& transform) const;

  Handle<Node> _stencil;
  bool _isInverted = false;
};

}  // namespace engine
