/*
 * Builds a sprite around a caller's fragment shader and hands that shader the offsets of
 * neighbouring texels. create runs initWithFile, which checks the picture, and that runs
 * initWithTexture, which sets the frame, builds the program and fills the uniform once from the
 * frame's size.
 */
#include "EffSprite/ImageNode.h"

namespace legacy {

using namespace engine;

ImageNode* ImageNode::create(std::string_view file, std::string_view fragmentSource,
                             Vec2 position) {
  ImageNode* node = make<ImageNode>();
  if (!node->initWithFile(file, ShaderProgram::PASS_THROUGH_VERTEX, fragmentSource)) return nullptr;
  node->setPosition(position);
  return node;
}

// i steps through x and j through y, so the grid is stored column by column with {0, 0} at index
// 12. For 100 x 50 and a step of 1, index 0 holds {-0.02, -0.04}. Neither size may be 0.
ImageNode::Offsets ImageNode::genTexCoordOffsets(unsigned width, unsigned height, float step) {
  constexpr int MIDDLE = GRID_SIDE / 2;
  Offsets offsets;
  for (int i = 0; i < GRID_SIDE; ++i) {
    for (int j = 0; j < GRID_SIDE; ++j) {
      // Multiplying by the float step first keeps a negative i - MIDDLE from being converted to
      // unsigned by the division.
      offsets[i * GRID_SIDE + j] = {(i - MIDDLE) * step / width, (j - MIDDLE) * step / height};
    }
  }
  return offsets;
}

bool ImageNode::initWithFile(std::string_view file, std::string_view vertexSource,
                             std::string_view fragmentSource) {
  if (!Texture::canLoad(file)) return false;
  initWithTexture(frames::ofFile(file), vertexSource, fragmentSource);
  return true;
}

void ImageNode::initWithTexture(const SpriteFrame* frame, std::string_view vertexSource,
                                std::string_view fragmentSource) {
  setSpriteFrame(frame);
  ShaderProgram* program = ShaderProgram::create(vertexSource, fragmentSource);
  program->setVec2(program->uniformLocation("u_TextureCoordOffset"),
                   genTexCoordOffsets(frame->area.width, frame->area.height, 1));
  setProgram(program);
}

}  // namespace legacy
