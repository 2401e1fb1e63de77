/*
 * Turns PNG and JPEG files into premultiplied RGBA pixels, and saves and measures such pixels.
 * `Image::decode` first lets `ImageHeader::read` walk the file's structure, which turns away
 * foreign, truncated and oversized files before memory is taken for their pixels. The signature
 * then chooses between libpng and SDL_image. Trouble while reading ends in `fail`, which throws,
 * whereas saving reports it through the returned bool.
 */
#include "engine/gfx/Image.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>

#include <charconv>
#include <memory>
#include <mutex>

#include "engine/base/Color.h"
#include "engine/base/Files.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// At four bytes a pixel, the largest picture takes 8192 * 8192 * 4 bytes, or 256 MiB.
constexpr int LARGEST_SIDE = 8192;
constexpr float LARGEST_DENSITY = 8;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8";
constexpr std::string_view JPEG_END = "\xff\xd9";

[[noreturn]] void fail(std::string_view fileName, std::string_view reason) {
  throw FormatError(fmt::format("{}: {}", fileName, reason));
}

// Reads big-endian fields, and fails where the file is cut short.
struct Reader {
  std::string_view bytes;
  std::string_view fileName;

  std::string_view take(size_t count) {
    if (count > bytes.size()) fail(fileName, "the picture is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
  }

  uint32_t number(size_t byteCount) {
    uint32_t value = 0;
    // The bytes 0x01 0x02 give 1 << 8 | 2 = 258. More than four bytes would push the first ones
    // out.
    for (const uint8_t byte : take(byteCount)) value = value << 8 | byte;
    return value;
  }

  // Steps over the whole part at once and confines reads within it to its own bytes.
  Reader part(size_t count) { return {take(count), fileName}; }
};

// Walks every chunk up to IEND rather than stopping at the size, since the density may stand
// anywhere, and a file that was cut short then runs out of bytes and fails.
ImageHeader readPngHeader(Reader file) {
  // The suffix keeps the zero byte in the view. It ends the keyword in the chunk, so a longer
  // keyword that merely begins alike does not match.
  constexpr std::string_view DENSITY_KEYWORD = "density\0"sv;
  constexpr size_t CHECKSUM_BYTES = 4;
  ImageHeader header;
  file.take(PNG_SIGNATURE.size());
  while (true) {
    const uint32_t length = file.number(4);
    const std::string_view type = file.take(4);
    if (type == "IEND") return header;
    Reader chunk = file.part(length);
    file.take(CHECKSUM_BYTES);
    if (type == "IHDR") {
      // A value beyond the range of int turns negative here, and `ImageHeader::read` rejects it.
      header.width = static_cast<int>(chunk.number(4));
      header.height = static_cast<int>(chunk.number(4));
    } else if (type == "tEXt" && chunk.bytes.starts_with(DENSITY_KEYWORD)) {
      chunk.take(DENSITY_KEYWORD.size());
      // Text that is not a number leaves the density at 1.
      std::from_chars(chunk.bytes.begin(), chunk.bytes.end(), header.density);
    }
  }
}

ImageHeader readJpegHeader(Reader file) {
  constexpr uint32_t FIRST_FRAME_MARKER = 0xffc0;  // baseline, extended, progressive
  constexpr uint32_t LAST_FRAME_MARKER = 0xffc2;
  // The walk below stops at the frame's header and never sees the pixel data, so the end marker is
  // what shows that the file is whole.
  if (!file.bytes.ends_with(JPEG_END)) fail(file.fileName, "the picture is cut short");
  file.take(JPEG_SIGNATURE.size());
  while (true) {
    const uint32_t marker = file.number(2);
    // The length counts its own two bytes: 17 leaves 15 to take. A length below 2 wraps round to a
    // huge count, which `take` refuses.
    Reader segment = file.part(file.number(2) - 2);
    if (marker < FIRST_FRAME_MARKER || marker > LAST_FRAME_MARKER) continue;
    segment.take(1);  // bits a sample
    // The height is stored before the width, so it must be read first.
    const int height = static_cast<int>(segment.number(2));
    return {static_cast<int>(segment.number(2)), height};
  }
}

void premultiply(Image& image) {
  for (size_t i = 0; i < image.bytes.size(); i += Image::CHANNELS) {
    uint8_t* pixel = &image.bytes[i];
    for (int channel = 0; channel < Image::ALPHA; ++channel) {
      pixel[channel] = Color::scaled(pixel[channel], pixel[Image::ALPHA]);
    }
  }
}

// Straight into the image's own memory, so that decoding needs no second copy of the pixels.
Image decodePng(std::string_view fileBytes, std::string_view fileName) {
  png_image png{.version = PNG_IMAGE_VERSION};
  const auto failWithPng = [&] {
    const std::string reason = png.message;
    // Freed before `fail` throws, as nothing after that would do it.
    png_image_free(&png);
    fail(fileName, reason);
  };
  if (!png_image_begin_read_from_memory(&png, fileBytes.data(), fileBytes.size())) failWithPng();
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  // A row stride of 0 means tightly packed rows, which is how `Image` lays them out.
  if (!png_image_finish_read(&png, nullptr, image.bytes.data(), 0, nullptr)) failWithPng();
  premultiply(image);
  return image;
}

Image decodeJpeg(std::string_view fileBytes, std::string_view fileName) {
  static std::mutex decoder;  // SDL_image sets itself up, unguarded, on whichever thread comes
  const std::lock_guard lock(decoder);
  SDL_RWops* stream = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
  // `SDL_TRUE` hands the stream over, to be closed whether or not loading succeeds.
  const Surface surface(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
  if (!surface) fail(fileName, SDL_GetError());
  Image image(surface->w, surface->h);
  // The surface's rows may be padded and in another format, so its own pitch and format go in; the
  // image's rows are packed.
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                        surface->pitch, SDL_PIXELFORMAT_RGBA32, image.bytes.data(),
                        image.width * Image::CHANNELS) != 0) {
    fail(fileName, SDL_GetError());
  }
  return image;  // opaque, so already premultiplied
}

// Shares the image's pixels.
Surface surfaceOver(const Image& image) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.bytes.data()), image.width,
                                             image.height, Image::CHANNELS * 8,
                                             image.width * Image::CHANNELS, SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

}  // namespace

ImageHeader ImageHeader::read(std::string_view fileBytes, std::string_view fileName) {
  const bool isPng = fileBytes.starts_with(PNG_SIGNATURE);
  if (!isPng && !fileBytes.starts_with(JPEG_SIGNATURE)) fail(fileName, "neither PNG nor JPEG");
  const Reader file{fileBytes, fileName};
  const ImageHeader header = isPng ? readPngHeader(file) : readJpegHeader(file);
  const auto isSide = [](int side) { return side > 0 && side <= LARGEST_SIDE; };
  // Written as two bounds to be met, so that a density that is not a number fails as well.
  const bool isDensity = header.density >= 1 / LARGEST_DENSITY && header.density <= LARGEST_DENSITY;
  if (!isSide(header.width) || !isSide(header.height) || !isDensity) {
    fail(fileName, "the picture's size is not plausible");
  }
  return header;
}

Image::Image(int width, int height)
    : width(width), height(height), bytes(static_cast<size_t>(width) * height * CHANNELS) {}

Image Image::decode(std::string_view fileBytes, std::string_view fileName) {
  // Called for its checks alone; the header itself is not needed.
  ImageHeader::read(fileBytes, fileName);
  return fileBytes.starts_with(PNG_SIGNATURE) ? decodePng(fileBytes, fileName)
                                              : decodeJpeg(fileBytes, fileName);
}

bool Image::savePng(const std::string& path) const {
  const Surface surface = surfaceOver(*this);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool Image::saveJpeg(const std::string& path) const {
  constexpr int QUALITY = 81;
  const Surface surface = surfaceOver(*this);
  return surface && IMG_SaveJPG(surface.get(), path.c_str(), QUALITY) == 0;
}

PixelRect Image::visibleArea() const {
  // The bounds start inside out, so the first visible pixel sets them all, and with none `right`
  // stays 0. `right` and `bottom` lie just outside: a single pixel at 3, 5 gives the area 3, 5, 1,
  // 1.
  int left = width, right = 0, top = height, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (pixel(x, y)[ALPHA] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

// The area must lie within the image, as `pixel` checks no bounds. An empty area counts as opaque.
bool Image::isOpaque(PixelRect area) const {
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (pixel(x, y)[ALPHA] != 255) return false;
    }
  }
  return true;
}

}  // namespace engine
