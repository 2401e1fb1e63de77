/*
 * Turns sheet descriptions, rows of cells and whole picture files into cached sprite frames, and
 * finds them again by name. Frames from sheets and character maps share one cache, which a lookup
 * by name asks first; whole files and missing names have caches of their own. A sheet must be
 * added before its frames are asked for, or the lookup logs an error and gives a blank frame.
 */
#include "engine/gfx/SpriteFrame.h"

#include <array>

#include "engine/base/Cache.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace engine::frames {
namespace {

// Whether each sheet loaded. A failure is kept too, so that a bad sheet is not read and logged
// again.
Cache<bool> sheets;
Cache<SpriteFrame> sheetFrames;
Cache<SpriteFrame> fileFrames;
Cache<SpriteFrame> missingFrames;

template <class T>
std::array<T, 4> fourOf(const Json& json) {
  const std::vector<Json> numbers = json.elements();
  // The indexing below relies on this call not returning.
  if (numbers.size() != 4) json.fail("expected four numbers");
  return {numbers[0].as<T>(), numbers[1].as<T>(), numbers[2].as<T>(), numbers[3].as<T>()};
}

PixelRect parseArea(const Json& json, const Texture& texture) {
  const auto [x, y, width, height] = fourOf<int>(json);
  // The signs are checked first, so the subtractions cannot overflow as x + width could. In a
  // texture 100 wide, x = 90 admits a width of 10 but not of 11.
  if (std::min({x, y, width, height}) < 0 || width > texture.width() - x ||
      height > texture.height() - y) {
    json.fail("lies outside the texture");
  }
  return {x, y, width, height};
}

SpriteFrame parseFrame(const std::string& name, const Json& json, Texture* texture) {
  const auto [x, y, width, height] = fourOf<float>(json["placement"]);
  SpriteFrame frame{.name = name,
                    .texture = texture,
                    .size = json.get<Size>("size"),
                    .area = parseArea(json["area"], *texture),
                    .placement = {{x, y}, {width, height}},
                    .pivot = json.get("pivot", Vec2()),
                    .slice = {},
                    .isOpaque = json.get("opaque", false)};
  if (json.has("slice")) {
    const auto [left, top, right, bottom] = fourOf<float>(json["slice"]);
    frame.slice = {left, top, right, bottom};
  }
  return frame;
}

bool loadSheet(std::string_view path) {
  try {
    const Json sheet = Json::load(path);
    Texture* texture = Texture::load(siblingPath(path, sheet.get<std::string>("texture")));
    for (const auto& [name, json] : sheet["frames"].members()) {
      // Frames go in one by one, so those read before a faulty one stay usable although the sheet
      // counts as failed.
      sheetFrames.emplace(name, parseFrame(name, json, texture));
    }
    return true;
  } catch (const FormatError& error) {
    engineLog.error("{}", error.what());
    return false;
  }
}

SpriteFrame wholeFrame(std::string_view name, Texture* texture) {
  return {.name = std::string(name),
          .texture = texture,
          .size = texture->size(),
          .area = {0, 0, texture->width(), texture->height()},
          .placement = {{}, texture->size()},
          .pivot = texture->size().centre(),
          .slice = {},
          .isWholeFile = true};
}

}  // namespace

void addSheet(std::string_view path) {
  cached(sheets, path, [path] { return loadSheet(path); });
}

void addCharacterMap(std::string_view path, Size cell, char first) {
  Texture* texture = Texture::load(path);
  const int width = static_cast<int>(cell.width * texture->density());
  const int height = std::min<int>(cell.height * texture->density(), texture->height());
  // A width of zero would never advance. A remainder narrower than a cell is left out: 100 pixels
  // in cells of 30 give frames at 0, 30 and 60.
  for (int x = 0; width > 0 && x + width <= texture->width(); x += width) {
    const std::string name = fmt::format("{}{}.png", path, first++);
    sheetFrames.emplace(name, SpriteFrame{name, texture, cell, {x, 0, width, height}, {{}, cell}});
  }
}

bool exists(std::string_view name) {
  return sheetFrames.contains(name);
}

const SpriteFrame* named(std::string_view name) {
  if (const auto found = sheetFrames.find(name); found != sheetFrames.end()) return &found->second;
  // The blank frame is kept apart from the sheets' frames, so `exists` stays false for it and a
  // sheet added later still supplies the real one.
  return &cached(missingFrames, name, [name] {
    engineLog.error("no loaded sheet has the frame \"{}\"", name);
    return wholeFrame(name, make<Texture>(1, 1));
  });
}

const SpriteFrame* ofFile(std::string_view path) {
  return &cached(fileFrames, path, [path] { return wholeFrame(path, Texture::load(path)); });
}

const SpriteFrame* namedOrFile(std::string_view name) {
  // A sheet's frame wins over a file of the same name. A name found nowhere goes to `named`, which
  // logs it.
  const bool isFile = !exists(name) && (fileFrames.contains(name) || assetExists(name));
  return isFile ? ofFile(name) : named(name);
}

}  // namespace engine::frames
