/*
 * Turns an SVG with many frames into one texture and a JSON account of where each frame lies in
 * it. planSheet reads the frames and publishes their names; the job it returns renders, trims,
 * packs and encodes them. Frames, cutouts and packed areas are lists in the same order, matched by
 * index.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "tools/bake/image/Atlas.h"
#include "tools/bake/image/Encode.h"
#include "tools/bake/kinds/Kinds.h"
#include "tools/bake/svg/SvgFile.h"

namespace bake {
namespace {

using engine::Image;
using engine::PixelRect;

std::string frameName(const Drawing& frame) {
  return frame.id + ".png";
}

// One clear pixel stays around the art, so that its edge is filtered when it is drawn turned.
PixelRect trimmed(const Image& image) {
  const PixelRect visible = image.visibleArea();
  // The border is clamped to the image: art from 0 to 10 in an image 20 wide keeps 0 to 11.
  const int left = std::max(visible.x - 1, 0);
  const int top = std::max(visible.y - 1, 0);
  const int right = std::min(visible.x + visible.width + 1, image.width);
  const int bottom = std::min(visible.y + visible.height + 1, image.height);
  return {left, top, right - left, bottom - top};
}

nlohmann::json describe(const Drawing& frame, const Cutout& cutout, PixelRect area) {
  const PixelRect kept = cutout.area;
  // "area" is in pixels of the texture, but "placement" is in points, with its y counted from the
  // bottom. At density 2 and a height of 50, art kept from pixel 10 to pixel 50 gets y = 50 - 25 =
  // 25.
  const auto points = [&](int pixels) { return pixels / frame.density; };
  nlohmann::json entry = {{"area", {area.x, area.y, area.width, area.height}},
                          {"size", {frame.size.width, frame.size.height}},
                          {"placement",
                           {points(kept.x), frame.size.height - points(kept.y + kept.height),
                            points(kept.width), points(kept.height)}},
                          {"pivot", {frame.pivot.x, frame.pivot.y}}};
  if (!frame.slice.empty()) entry["slice"] = frame.slice;
  if (cutout.image.isOpaque(kept)) entry["opaque"] = true;
  return entry;
}

Products makeSheet(const std::vector<Drawing>& frames, const std::string& result,
                   const std::filesystem::path& texture) {
  std::vector<Cutout> cutouts;
  for (const Drawing& frame : frames) {
    Image image = frame.render();
    // A frame with slices keeps its full size, clear edges included.
    const PixelRect area =
        frame.slice.empty() ? trimmed(image) : PixelRect{0, 0, image.width, image.height};
    cutouts.push_back({std::move(image), area});
  }
  const std::optional<Atlas> atlas = packAtlas(cutouts);
  if (!atlas) fail(frames.front().place, "the frames do not fit into one texture");

  nlohmann::json sheet = {{"texture", texture.filename()}};
  for (size_t i = 0; i < frames.size(); ++i) {
    sheet["frames"][frameName(frames[i])] = describe(frames[i], cutouts[i], atlas->areas[i]);
  }
  return {{result, sheet.dump()}, {texture, encodePng(atlas->image)}};
}

}  // namespace

Job planSheet(const Source& source, const std::string& result, const Context& context) {
  const SvgFile file(source, context.sharedArt);
  std::vector<Drawing> frames = file.frames();
  // "menu.plist" gets the texture "menu.sheet.png". A name given in the file replaces this one but
  // stays in the same folder.
  auto texture = std::filesystem::path(result).replace_extension(".sheet.png");
  if (!file.textureName().empty()) texture.replace_filename(file.textureName());
  Job job;
  // The products depend on the texture's name and on the ids as well as on the drawings, so all of
  // them join the inputs.
  job.inputs = file.textureName();
  for (const Drawing& frame : frames) {
    job.inputs += frame.id + frame.svg;
    job.frames.push_back({frameName(frame), frame.place});
  }
  // The frames are moved only here, after the loop has read them.
  job.make = [frames = std::move(frames), result, texture] {
    return makeSheet(frames, result, texture);
  };
  return job;
}

}  // namespace bake
