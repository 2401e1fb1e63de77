#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/gfx/Texture.h"

namespace engine {

// The borders of a nine-slice picture that keep their size, in points.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Insets&) const = default;
};

// One picture: a frame of a sheet, or a whole picture file. Frames are cached for the life of the
// process, so a plain pointer to one is always valid.
struct SpriteFrame {
  std::string name;
  Handle<Texture> texture;
  Size size;              // in points, with the transparent margins
  PixelRect area;         // of the texture
  Rect placement;         // where `area` lies within `size`, from the bottom left
  Vec2 pivot;             // the joint of an armature part, in points from the bottom left
  Insets slice;           // all zero unless it is a nine-slice picture
  bool isOpaque = false;  // every pixel of `area`
  bool isWholeFile = false;
};

// The sprite-frame cache. Whatever is missing logs an error and gives a frame that draws nothing.
namespace frames {

// Adds the frames of a sheet. Nothing happens, and quickly, when it has been added before.
void addSheet(std::string_view path);

// Cuts a picture into a row of cells, for the characters from `first` on. The character c becomes
// the frame `path` + c + ".png".
void addCharacterMap(std::string_view path, Size cell, char first);

bool exists(std::string_view name);
const SpriteFrame* named(std::string_view name);
const SpriteFrame* ofFile(std::string_view path);

// The frame of that name if there is one, else the picture file: how descriptors name pictures.
const SpriteFrame* namedOrFile(std::string_view name);

}  // namespace frames
}  // namespace engine
