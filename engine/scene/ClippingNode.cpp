#include "engine/scene/ClippingNode.h"

#include "engine/gfx/Renderer.h"
#include "engine/scene/DrawNode.h"

namespace engine {

std::optional<Rect> ClippingNode::clippingRect() const {
  const auto* shapes = dynamic_cast<const DrawNode*>(_stencil.get());
  if (!shapes || _isInverted) return std::nullopt;
  return shapes->toParent().bounds(shapes->shapeBounds());
}

void ClippingNode::drawWithChildren(Renderer& renderer, const Brush& brush) {
  const auto drawContent = [&] { Node::drawWithChildren(renderer, brush); };
  if (isPlainRectangle(brush.transform)) return drawContent();
  // The mask's own colours and blending are not the content's, but its place and moment are.
  Brush stencil = brush;
  stencil.tint = {};
  stencil.blend = Blend::Normal;
  renderer.drawMasked([&] { _stencil->visit(renderer, stencil); }, drawContent, _isInverted);
}

// Then the clipping rectangle does all the work, which is much cheaper than a mask.
bool ClippingNode::isPlainRectangle(const Affine& transform) const {
  const auto* shapes = dynamic_cast<const DrawNode*>(_stencil.get());
  return shapes && shapes->isOneRectangle() && !_isInverted && transform.b == 0 &&
         transform.c == 0 && shapes->getRotation() == 0;
}

}  // namespace engine
