#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/gfx/Coverage.h"
#include "engine/gfx/Image.h"

namespace engine {

// A picture on the graphics card.
//
// Its size is known from the start, but its pixels are decoded only when it is first drawn. The
// pictures from files share a budget of memory: those that have gone unused for longest make room,
// and come back when they are drawn again.
class Texture : public Ref {
 public:
  // What a texel holds. A grey texel is white of some opacity, in half the memory of a colour.
  enum class Texels { Colour, Grey };

  // The cached texture of a picture file. A bad file logs an error and draws nothing.
  static Texture* load(std::string_view path);

  // Decodes the file in the background, then calls `done` on the main thread.
  static void loadInBackground(std::string path, std::function<void()> done);

  // Whether `load` would succeed, as far as the file's header tells.
  static bool canLoad(std::string_view path);

  // Frees the pixels of every cached texture. Those still in use come back when they are drawn.
  static void purge();

  // One white pixel, for plain shapes.
  static Texture* white();

  Texture(std::string path, ImageHeader header);
  explicit Texture(Image image);
  Texture(int width, int height,
          Texels texels = Texels::Colour);  // transparent, to be filled by `write`
  ~Texture() override;

  int width() const { return _header.width; }
  int height() const { return _header.height; }
  float density() const { return _header.density; }
  Size size() const { return {width() / density(), height() / density()}; }

  // Empty unless the pixels come from a file.
  const std::string& path() const { return _path; }

  // Uploads the pixels now, if there is a renderer, so that no later frame has to wait for them.
  // Like a drawing, it counts as a use.
  void preload();
  bool isUploaded() const;

  // The rest needs a renderer, and uploads the pixels if that has not happened yet.
  void write(int x, int y, const Image& patch);  // lasts as long as the renderer
  unsigned glName();
  // Whether the bound texture may take the nearest texel, which gives the same picture where each
  // texel falls on one pixel. Once it has been filtered, it stays so: each change costs a
  // software GL more than it saves.
  void sampleNearest(bool mayBeNearest);
  Vec2 toGl(Vec2 texel) const;  // in shares of the part that was uploaded, as GL counts
  PixelRect visibleArea();
  bool isOpaque();
  const Coverage& coverage();

 private:
  static void makeRoom(size_t bytes);
  size_t byteCount() const;
  void upload(const Image& image);
  void uploadRows(const Image& image) const;
  bool isBlank() const;
  void uploadBlank();
  void generate();
  static void setFilter(int filter);
  void unload();
  Image pixels() const;

  std::string _path;
  ImageHeader _header;
  Image _image;  // unless the pixels come from `_path`
  Texels _texels = Texels::Colour;
  unsigned _glName = 0;
  int _uploadedTo = 0;  // the `Renderer::generation` that `_glName` belongs to
  uint64_t _lastUse = 0;
  Coverage _coverage;
  PixelRect _visibleArea;
  PixelRect _onCard;  // what was uploaded: of a picture from a file, only what shows
  bool _isOpaque = false;
  enum class Sampling { Undecided, Nearest, Filtered } _sampling = Sampling::Undecided;
};

}  // namespace engine
