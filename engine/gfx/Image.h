#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An area of an image, in pixels from its top left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

// Pixels in memory: rows from the top, four bytes each (RGBA), alpha premultiplied.
// Safe on any thread.
struct Image {
  static constexpr int CHANNELS = 4;
  static constexpr int ALPHA = 3;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;

  Image() = default;
  Image(int width, int height);  // transparent

  // Decodes a PNG or JPEG file. Throws a `FormatError` that names it.
  static Image decode(std::string_view fileBytes, std::string_view fileName);

  // Writes the colours as they are, so it is meant for opaque images such as screenshots.
  bool savePng(const std::string& path) const;
  bool saveJpeg(const std::string& path) const;

  uint8_t* pixel(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * CHANNELS]; }
  const uint8_t* pixel(int x, int y) const { return const_cast<Image*>(this)->pixel(x, y); }

  // The smallest area that holds everything visible.
  PixelRect visibleArea() const;
  bool isOpaque(PixelRect area) const;
};

// What the first bytes of a PNG or JPEG file tell.
struct ImageHeader {
  int width = 0;
  int height = 0;
  float density = 1;  // pixels a point: a PNG says so in a text chunk with the keyword "density"

  // Throws a `FormatError` that names the file.
  static ImageHeader read(std::string_view fileBytes, std::string_view fileName);
};

}  // namespace engine
