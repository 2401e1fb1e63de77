/*
 * Looks characters up in two fonts, renders them with FreeType and keeps the results in grey atlas
 * textures. `render` packs its request into a key, asks the atlas, and only on a miss rasterises
 * the glyph and stores it; `advance` needs no more than the lookup of the face. The faces and the
 * atlas are built on first use and shared by all later calls. Their maps change without a lock, so
 * calls have to come one at a time.
 */
#include "engine/gfx/Glyphs.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/gfx/Renderer.h"

namespace engine::glyphs {
namespace {

constexpr std::array FAMILIES{"Smiley Sans", "WenQuanYi Micro Hei"};  // in the order of `Font`
constexpr int SUBPIXELS = 64;                                         // FreeType's unit
constexpr int OUTLINE_STEPS = 4;                                      // a pixel
constexpr int PAGE_SIDE = 1024;
constexpr size_t MOST_PAGES = 4;
constexpr int MARGIN = 1;

// The two fonts, found through fontconfig.
class Faces {
 public:
  // As it stands by default, without a face, it means that neither font has the character. That
  // answer is remembered too, so the fonts are searched only once for it.
  struct Found {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    float advance = 0;
  };

  Faces() {
    FT_Init_FreeType(&_library);
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (size_t i = 0; i < FAMILIES.size(); ++i) _faces[i] = open(config, FAMILIES[i]);
    FcConfigDestroy(config);
  }
  // This also discards the faces opened from the library, which closes their streams and with them
  // the files.
  ~Faces() { FT_Done_FreeType(_library); }

  FT_Library library() const { return _library; }

  const Found& find(Font font, char32_t character) {
    const auto first = static_cast<size_t>(font);
    // Each requested font has its own map, because the order of the search depends on it.
    // References to a map's elements survive later insertions, so the returned one stays good.
    const auto [entry, isNew] = _found[first].try_emplace(character);
    if (isNew) entry->second = search(first, character);
    return entry->second;
  }

 private:
  FT_Face open(FcConfig* config, const char* family) const {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcResult result{};
    FcPattern* match = FcFontMatch(config, wanted, &result);
    FcChar8* file = nullptr;
    const bool isFound = match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    const FT_Face face = isFound ? openRead(reinterpret_cast<const char*>(file)) : nullptr;
    if (!face) engineLog.error("the font \"{}\" is not installed", family);
    // `file` points into `match`, so the pattern may go only once the face has been opened.
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(wanted);
    return face;
  }

  // Read as FreeType asks, rather than mapped whole: a CJK font's glyphs lie scattered over
  // megabytes, and every page of them that a mapping touched would stay resident.
  FT_Face openRead(const char* path) const {
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0) {
      if (file >= 0) ::close(file);
      return nullptr;
    }
    // The face goes on reading glyphs from the stream after this method returns, so it lives on
    // the heap until its own `close` deletes it.
    auto* stream = new FT_StreamRec{};
    stream->size = static_cast<unsigned long>(status.st_size);
    stream->descriptor.value = file;
    stream->read = [](FT_Stream stream, unsigned long offset, unsigned char* buffer,
                      unsigned long count) -> unsigned long {
      // For a count of 0 the result is a status, where 0 means success; otherwise it is the number
      // of bytes read.
      if (count == 0) return offset > stream->size;  // only a seek, which fails past the end
      const ssize_t read = pread(static_cast<int>(stream->descriptor.value), buffer, count,
                                 static_cast<off_t>(offset));
      // A failed read gives -1, which the cast would turn into an enormous count.
      return read > 0 ? static_cast<unsigned long>(read) : 0;
    };
    stream->close = [](FT_Stream stream) {  // FreeType's last word on the stream, failed or not
      ::close(static_cast<int>(stream->descriptor.value));
      delete stream;
    };
    FT_Open_Args arguments{.flags = FT_OPEN_STREAM, .stream = stream};
    FT_Face face = nullptr;
    return FT_Open_Face(_library, &arguments, 0, &face) == 0 ? face : nullptr;
  }

  Found search(size_t first, char32_t character) const {
    if (isPrivateUse(character)) return {};
    for (size_t i = 0; i < _faces.size(); ++i) {
      // Starts with the requested font and wraps round: a `first` of 1 tries face 1, then face 0.
      const FT_Face face = _faces[(first + i) % _faces.size()];
      const FT_UInt index = face ? FT_Get_Char_Index(face, character) : 0;
      FT_Fixed units = 0;
      // Index 0 is the font's sign for a missing character. The advance comes unscaled, in font
      // units, so 500 units of a 1000-unit em become 0.5 and hold for any pixel size.
      if (index == 0 || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units) != 0) continue;
      return {face, index, static_cast<float>(units) / face->units_per_EM};
    }
    return {};
  }

  // What a font keeps there is its own business, never what a text meant.
  static bool isPrivateUse(char32_t character) {
    return character >= 0xe000 && character <= 0xf8ff;
  }

  FT_Library _library = nullptr;
  std::array<FT_Face, FAMILIES.size()> _faces{};
  std::array<std::unordered_map<char32_t, Found>, FAMILIES.size()> _found;
};

Faces& faces() {
  static Faces instance;
  return instance;
}

// Shelves of glyphs on a few pages. When they are full, or the renderer is new, it starts afresh.
class Atlas {
 public:
  const Glyph* find(uint64_t key) {
    // Checked at every lookup, so that `add`, which follows a miss, never writes to pages of an
    // earlier generation.
    if (_generation != Renderer::generation()) clear();
    const auto found = _glyphs.find(key);
    return found != _glyphs.end() ? &found->second : nullptr;
  }

  Glyph add(uint64_t key, const Image& image, int left, int top) {
    // Blank characters, failed renderings and glyphs too large for a page are stored as empty
    // glyphs, so that they are not rasterised again at each call.
    if (image.bytes.empty() || std::max(image.width, image.height) > PAGE_SIDE) {
      return _glyphs[key] = {};
    }
    const PixelRect area = reserve(image.width, image.height);
    // `reserve` has to come first: it may add a page, and its area always lies on the last one.
    _pages.back()->write(area.x, area.y, image);
    return _glyphs[key] = {_pages.back(), area, left, top};
  }

 private:
  // `_shelf.width` is how far the shelf is filled and `_shelf.height` its tallest glyph. If 1000
  // pixels are filled on a shelf at y 0 with height 30, a glyph of 40 by 20 does not fit beside
  // them: a new shelf starts at y 30, and the glyph gets the area 0, 30, 40, 20.
  PixelRect reserve(int width, int height) {
    if (_shelf.width + width > PAGE_SIDE) _shelf = {0, _shelf.y + _shelf.height, 0, 0};
    if (_pages.empty() || _shelf.y + height > PAGE_SIDE) addPage();
    const PixelRect area{_shelf.width, _shelf.y, width, height};
    _shelf.width += width;
    _shelf.height = std::max(_shelf.height, height);
    return area;
  }

  void addPage() {
    // Instead of a fifth page, all four are let go with their glyphs, which return as they are
    // asked for. A `Glyph` holds a plain pointer to its page, so callers should not keep one
    // across calls.
    if (_pages.size() == MOST_PAGES) clear();
    _pages.emplace_back(make<Texture>(PAGE_SIDE, PAGE_SIDE, Texture::Texels::Grey));
    _shelf = {};
  }

  void clear() {
    _glyphs.clear();
    _pages.clear();
    _generation = Renderer::generation();
  }

  std::unordered_map<uint64_t, Glyph> _glyphs;
  std::vector<Handle<Texture>> _pages;
  PixelRect _shelf;  // the filled part of the shelf in use
  int _generation = 0;
};

// The clear border keeps filtering at a glyph's edge from drawing in its neighbour on the page; a
// bitmap of 10 by 12 becomes 12 by 14. Writing the coverage to all four channels gives white with
// premultiplied alpha.
Image withMargin(const FT_Bitmap& bitmap) {
  if (bitmap.width == 0 || bitmap.rows == 0) return {};
  const int width = static_cast<int>(bitmap.width);
  const int height = static_cast<int>(bitmap.rows);
  Image image(width + 2 * MARGIN, height + 2 * MARGIN);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::fill_n(image.pixel(x + MARGIN, y + MARGIN), Image::CHANNELS,
                  bitmap.buffer[y * bitmap.pitch + x]);
    }
  }
  return image;
}

void grow(FT_Glyph& glyph, int outlineSteps) {
  FT_Stroker stroker = nullptr;
  FT_Stroker_New(faces().library(), &stroker);
  // The radius is in 64ths of a pixel: 6 steps give 6 * 64 / 4 = 96, which is 1.5 pixels.
  FT_Stroker_Set(stroker, outlineSteps * SUBPIXELS / OUTLINE_STEPS, FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  // Takes the outer border alone, whose filled shape is the grown character, and puts it in place
  // of the old glyph, which is freed.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

struct Rasterised {
  Image image;
  int left = 0;
  int top = 0;
};

Rasterised rasterise(const Faces::Found& found, int pixelSize, int outlineSteps) {
  FT_Glyph glyph = nullptr;
  // The size must be set before the glyph is loaded. Embedded bitmaps are refused because the
  // stroker needs an outline, and `FT_Get_Glyph` copies the glyph out of the slot that the face
  // reuses.
  if (!found.face || FT_Set_Pixel_Sizes(found.face, 0, pixelSize) != 0 ||
      FT_Load_Glyph(found.face, found.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
      FT_Get_Glyph(found.face->glyph, &glyph) != 0) {
    return {};
  }
  if (outlineSteps > 0) grow(glyph, outlineSteps);
  Rasterised result;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
    // The offsets move out by the margin, so that the ink stays where FreeType placed it.
    result = {withMargin(bitmap->bitmap), bitmap->left - MARGIN, bitmap->top + MARGIN};
  }
  // On success `glyph` is now the bitmap and the outline is already freed; on failure it is still
  // the outline. Either way one glyph is left to free.
  FT_Done_Glyph(glyph);
  return result;
}

}  // namespace

float advance(Font font, char32_t character) {
  return faces().find(font, character).advance;
}

Glyph render(Font font, char32_t character, int pixelSize, float outlinePixels) {
  static Atlas atlas;
  pixelSize = std::clamp(pixelSize, 1, PAGE_SIDE);
  const int outlineSteps = Color::channel(outlinePixels * OUTLINE_STEPS + 0.5f);
  // The character fills the upper 32 bits, then come the size from bit 16, the outline from bit 8
  // and the font. Size 24 with 6 steps in font 1 gives 0x180601 below the character. The clamp
  // above keeps the size within its 16 bits.
  const uint64_t key =
      uint64_t{character} << 32 | pixelSize << 16 | outlineSteps << 8 | static_cast<uint64_t>(font);
  if (const Glyph* known = atlas.find(key)) return *known;
  const auto [image, left, top] = rasterise(faces().find(font, character), pixelSize, outlineSteps);
  return atlas.add(key, image, left, top);
}

}  // namespace engine::glyphs
