#pragma once

#include <array>

#include "engine/scene/Sprite.h"

namespace legacy {

// A sprite whose fragment shader, the caller's, gets a 5 x 5 grid of texel offsets in the array
// "u_TextureCoordOffset": for kernels such as a blur.
class ImageNode : public engine::Sprite {
 public:
  static constexpr int GRID_SIDE = 5;
  using Offsets = std::array<engine::Vec2, GRID_SIDE * GRID_SIDE>;

  // Null when the picture cannot be loaded.
  static ImageNode* create(std::string_view file, std::string_view fragmentSource,
                           engine::Vec2 position);
  static Offsets genTexCoordOffsets(unsigned width, unsigned height, float step);

  bool initWithFile(std::string_view file, std::string_view vertexSource,
                    std::string_view fragmentSource);
  void initWithTexture(const engine::SpriteFrame* frame, std::string_view vertexSource,
                       std::string_view fragmentSource);
};

}  // namespace legacy
