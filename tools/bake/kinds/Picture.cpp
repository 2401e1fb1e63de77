/*
 * Plans one SVG drawing as a PNG or JPEG file: reading and checking happen at once, rendering and
 * encoding when the job runs.
 */
#include "tools/bake/image/Encode.h"
#include "tools/bake/kinds/Kinds.h"
#include "tools/bake/svg/SvgFile.h"

namespace bake {

Job planPicture(const Source& source, const std::string& result, const Context& context) {
  const Drawing drawing = SvgFile(source, context.sharedArt).picture();
  const bool isJpeg = result.ends_with(".jpg");
  if (isJpeg && drawing.density != 1) fail(drawing.place, "a JPEG file cannot state a density");
  // Captures copies, because it runs after this call has returned.
  const auto make = [=] {
    const engine::Image image = drawing.render();
    return Products{{result, isJpeg ? encodeJpeg(image) : encodePng(image, drawing.density)}};
  };
  return {drawing.svg, make};
}

}  // namespace bake
