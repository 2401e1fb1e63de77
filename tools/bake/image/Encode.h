#pragma once

#include <string>

#include "engine/gfx/Image.h"

namespace bake {

// A density other than 1 goes into a text chunk ahead of the pixels.
std::string encodePng(const engine::Image& image, float density = 1);

// What is transparent comes out black.
std::string encodeJpeg(const engine::Image& image);

}  // namespace bake
