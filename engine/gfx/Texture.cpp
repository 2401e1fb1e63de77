#include "engine/gfx/Texture.h"

#include <GLES2/gl2.h>

#include <memory>
#include <optional>

#include "engine/base/Background.h"
#include "engine/base/Cache.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

// Enough for a run and its loading screen, as RunTexturesTest shows. With less, a run would decode
// sheets as it goes.
constexpr size_t BUDGET_BYTES = 42 << 20;
constexpr int BLANK_BAND_ROWS = 32;

Cache<Handle<Texture>> textures;
uint64_t uses = 0;

// Safe on any thread. Nothing when the file is bad: loading it again will say why.
std::optional<Image> tryToDecode(const std::string& path) {
  try {
    return Image::decode(readAsset(path), path);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

// With a pixel of the transparent margin, into which filtering fades the edge.
PixelRect withFringe(PixelRect area, const Image& image) {
  const int left = std::max(area.x - 1, 0);
  const int top = std::max(area.y - 1, 0);
  return {left, top, std::min(area.x + area.width + 1, image.width) - left,
          std::min(area.y + area.height + 1, image.height) - top};
}

// What GL is given. A grey texel keeps only red and alpha, which premultiplied white shares.
struct GlPixels {
  GLenum format = GL_RGBA;
  std::vector<uint8_t> grey;
  const uint8_t* bytes = nullptr;
};

GlPixels glPixelsOf(const Image& image, Texture::Texels texels) {
  if (texels == Texture::Texels::Colour) return {.bytes = image.bytes.data()};
  GlPixels pixels{.format = GL_LUMINANCE_ALPHA};
  pixels.grey.reserve(image.bytes.size() / 2);
  for (size_t i = 0; i < image.bytes.size(); i += Image::CHANNELS) {
    pixels.grey.push_back(image.bytes[i]);
    pixels.grey.push_back(image.bytes[i + Image::ALPHA]);
  }
  pixels.bytes = pixels.grey.data();
  return pixels;
}

}  // namespace

Texture* Texture::load(std::string_view path) {
  return cached(textures, path, [path] {
    try {
      return make<Texture>(std::string(path), ImageHeader::read(readAsset(path), path));
    } catch (const FormatError& error) {
      engineLog.error("{}", error.what());
      return make<Texture>(1, 1);
    }
  });
}

void Texture::loadInBackground(std::string path, std::function<void()> done) {
  const auto image = std::make_shared<std::optional<Image>>();
  background::run([path, image] { *image = tryToDecode(path); },
                  [path, image, done = std::move(done)] {
                    if (*image && Renderer::current()) load(path)->upload(**image);
                    load(path)->preload();
                    done();
                  });
}

bool Texture::canLoad(std::string_view path) {
  try {
    ImageHeader::read(readAsset(path), path);
    return true;
  } catch (const FormatError&) {
    return false;
  }
}

void Texture::purge() {
  for (const auto& [path, texture] : textures) texture->unload();
}

void Texture::makeRoom(size_t bytes) {
  std::vector<Texture*> uploaded;
  for (const auto& [path, texture] : textures) {
    if (texture->isUploaded()) uploaded.push_back(texture);
  }
  std::ranges::sort(uploaded, std::greater(), &Texture::_lastUse);
  for (Texture* texture : uploaded) {
    bytes += texture->byteCount();
    if (bytes > BUDGET_BYTES) texture->unload();
  }
}

Texture* Texture::white() {
  static const Handle<Texture> texture = [] {
    Image image(1, 1);
    image.bytes.assign(Image::CHANNELS, 255);
    return make<Texture>(std::move(image));
  }();
  return texture;
}

Texture::Texture(std::string path, ImageHeader header) : _path(std::move(path)), _header(header) {}

Texture::Texture(Image image) : _header{image.width, image.height}, _image(std::move(image)) {}

Texture::Texture(int width, int height, Texels texels) : _header{width, height}, _texels(texels) {}

Texture::~Texture() {
  unload();
}

bool Texture::isUploaded() const {
  return _glName != 0 && _uploadedTo == Renderer::generation();
}

void Texture::unload() {
  if (isUploaded()) glDeleteTextures(1, &_glName);
  _glName = 0;
  _uploadedTo = 0;
}

void Texture::preload() {
  if (Renderer::current()) glName();
}

void Texture::write(int x, int y, const Image& patch) {
  glBindTexture(GL_TEXTURE_2D, glName());
  const GlPixels pixels = glPixelsOf(patch, _texels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // a grey row need not fill whole words
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, pixels.format,
                  GL_UNSIGNED_BYTE, pixels.bytes);
}

unsigned Texture::glName() {
  if (_uploadedTo != Renderer::generation()) {
    if (!_path.empty()) makeRoom(byteCount());  // before the decoded pixels take more
    isBlank() ? uploadBlank() : upload(pixels());
  }
  _lastUse = ++uses;
  return _glName;
}

Vec2 Texture::toGl(Vec2 texel) const {
  return {(texel.x - _onCard.x) / _onCard.width, (texel.y - _onCard.y) / _onCard.height};
}

// Until the first upload tells what shows, a picture from a file counts whole.
size_t Texture::byteCount() const {
  const PixelRect whole{0, 0, width(), height()};
  const PixelRect& counted = _onCard.width > 0 ? _onCard : whole;
  return size_t{Image::CHANNELS} * counted.width * counted.height;
}

PixelRect Texture::visibleArea() {
  glName();
  return _visibleArea;
}

bool Texture::isOpaque() {
  glName();
  return _isOpaque;
}

const Coverage& Texture::coverage() {
  glName();
  return _coverage;
}

Image Texture::pixels() const {
  if (!_image.bytes.empty()) return _image;
  try {
    if (!_path.empty()) return Image::decode(readAsset(_path), _path);
  } catch (const FormatError& error) {
    engineLog.error("{}", error.what());
  }
  return {width(), height()};
}

void Texture::upload(const Image& image) {
  unload();
  if (!_path.empty()) {
    makeRoom(byteCount());
    _coverage = Coverage(image);  // any other texture may yet be written to
  }
  _visibleArea = withFringe(image.visibleArea(), image);
  _isOpaque = image.isOpaque(_visibleArea);
  // Nothing writes to a picture from a file, and filtering finds its clear fringe at the edge.
  const PixelRect whole{0, 0, image.width, image.height};
  _onCard = _path.empty() ? whole : _visibleArea;

  generate();
  if (_onCard != whole) return uploadRows(image);
  const GlPixels pixels = glPixelsOf(image, _texels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, pixels.format, image.width, image.height, 0, pixels.format,
               GL_UNSIGNED_BYTE, pixels.bytes);
}

bool Texture::isBlank() const {
  return _path.empty() && _image.bytes.empty();
}

// Cleared a band at a time, so that no transparent picture of the whole size is ever made.
void Texture::uploadBlank() {
  unload();
  _visibleArea = {};
  _isOpaque = false;
  _onCard = {0, 0, width(), height()};

  generate();
  const int bandHeight = std::min(height(), BLANK_BAND_ROWS);
  const Image clear(width(), bandHeight);
  const GlPixels band = glPixelsOf(clear, _texels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, band.format, width(), height(), 0, band.format, GL_UNSIGNED_BYTE,
               nullptr);
  for (int top = 0; top < height(); top += bandHeight) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width(), std::min(bandHeight, height() - top),
                    band.format, GL_UNSIGNED_BYTE, band.bytes);
  }
}

void Texture::generate() {
  _uploadedTo = Renderer::generation();
  _sampling = Sampling::Undecided;
  glGenTextures(1, &_glName);
  glBindTexture(GL_TEXTURE_2D, _glName);
  setFilter(this == white() ? GL_NEAREST : GL_LINEAR);  // alike for it, and cheaper
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::sampleNearest(bool mayBeNearest) {
  if (this == white() || _sampling == Sampling::Filtered) return;
  if (_sampling == Sampling::Nearest && mayBeNearest) return;
  _sampling = mayBeNearest ? Sampling::Nearest : Sampling::Filtered;
  setFilter(mayBeNearest ? GL_NEAREST : GL_LINEAR);
}

void Texture::setFilter(int filter) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// Row by row, so that the part needs no copy of its own.
void Texture::uploadRows(const Image& image) const {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _onCard.width, _onCard.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  for (int row = 0; row < _onCard.height; ++row) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, _onCard.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixel(_onCard.x, _onCard.y + row));
  }
}

}  // namespace engine
