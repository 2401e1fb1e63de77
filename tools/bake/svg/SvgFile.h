#pragma once

#include <vector>

#include "tools/bake/svg/Drawing.h"
#include "tools/bake/svg/SvgLibrary.h"

namespace bake {

// One SVG source, to be read as a picture or as a sheet of frames.
class SvgFile {
 public:
  SvgFile(const Source& source, const SvgLibrary& sharedArt);

  Drawing picture();
  std::vector<Drawing> frames() const;

  // What a sheet wants its texture to be called; empty for the usual name.
  std::string textureName() const;

 private:
  Drawing drawingOf(pugi::xml_node svg) const;

  SvgLibrary _library;
  pugi::xml_node _root;
};

}  // namespace bake
