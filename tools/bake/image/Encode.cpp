/*
 * Turns images in memory into the bytes of PNG and JPEG files. The PNG is put together here: rows
 * are unpremultiplied and filtered, then compressed by zlib and wrapped in chunks. The JPEG is
 * left to stb, which gets the stored channels as they are.
 */
#include "tools/bake/image/Encode.h"

#include <fmt/core.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <array>

namespace bake {
namespace {

using engine::Image;
using namespace std::string_literals;
using Pixel = std::array<uint8_t, Image::CHANNELS>;

constexpr int JPEG_QUALITY = 93;
constexpr int COMPRESSION_LEVEL = 3;
constexpr char DIFFERENCE_FROM_LEFT = 1;

const Bytef* zlibBytes(std::string_view bytes) {
  return reinterpret_cast<const Bytef*>(bytes.data());
}

std::string bigEndian(uint32_t number) {
  return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

std::string deflated(std::string_view bytes) {
  // The bound covers the worst case, so the buffer cannot be too small. compress2 then overwrites
  // `size` with the real length, to which the text is cut.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, zlibBytes(bytes), bytes.size(),
            COMPRESSION_LEVEL);
  packed.resize(size);
  return packed;
}

std::string pngChunk(const std::string& type, const std::string& data) {
  // The checksum covers type and data together, but the length in front counts the data alone.
  const std::string body = type + data;
  return bigEndian(data.size()) + body + bigEndian(crc32(0, zlibBytes(body), body.size()));
}

Pixel unpremultiplied(const uint8_t* pixel) {
  const uint8_t alpha = pixel[3];
  if (alpha == 0) return {};
  const auto channel = [&](int i) -> uint8_t {
    // Half of alpha is added to round to the nearest: 64 under alpha 128 gives (16320 + 64) / 128
    // = 128. The cap holds a channel that exceeds its alpha.
    return std::min((pixel[i] * 255 + alpha / 2) / alpha, 255);
  };
  return {channel(0), channel(1), channel(2), alpha};
}

std::string filteredRows(const Image& image) {
  std::string rows;
  rows.reserve(image.bytes.size() + image.height);
  for (int y = 0; y < image.height; ++y) {
    rows += DIFFERENCE_FROM_LEFT;
    Pixel left{};
    for (int x = 0; x < image.width; ++x) {
      const Pixel pixel = unpremultiplied(image.pixel(x, y));
      // The difference wraps around at 256: 10 after 250 is stored as 16. `left` starts each row
      // at zero, so the first pixel is stored whole.
      for (int i = 0; i < Image::CHANNELS; ++i) rows += static_cast<char>(pixel[i] - left[i]);
      left = pixel;
    }
  }
  return rows;
}

}  // namespace

std::string encodePng(const Image& image, float density) {
  // The s suffix keeps the zero bytes, at the first of which a plain literal would end.
  const std::string eightBitRgba = "\x08\x06\0\0\0"s;
  std::string file = "\x89PNG\r\n\x1a\n";
  file += pngChunk("IHDR", bigEndian(image.width) + bigEndian(image.height) + eightBitRgba);
  if (density != 1) file += pngChunk("tEXt", "density\0"s + fmt::format("{}", density));
  return file + pngChunk("IDAT", deflated(filteredRows(image))) + pngChunk("IEND", "");
}

std::string encodeJpeg(const Image& image) {
  const auto append = [](void* file, void* bytes, int count) {
    static_cast<std::string*>(file)->append(static_cast<char*>(bytes), count);
  };
  std::string file;
  stbi_write_jpg_to_func(append, &file, image.width, image.height, Image::CHANNELS,
                         image.bytes.data(), JPEG_QUALITY);
  return file;
}

}  // namespace bake
