/*
 * Checks that the draw list may cut, drop and join quads without changing the picture. Heaps of
 * random quads are drawn twice, once batched with textures whose coverage is known and once
 * flushed quad by quad with textures that have none, and the pixels are compared. Other tests
 * count the quads and draw calls that are left, and draw more texture memory in one frame than is
 * kept at a time.
 */
#include "engine/gfx/DrawList.h"

#include <fmt/core.h>

#include <random>

#include "engine/base/Files.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/Renderer.h"
#include "tests/support/Stage.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 180;
constexpr Size SCREEN{WIDTH, HEIGHT};
constexpr int SIDE = 96;

// Solid below a slope and clear above it, but for a translucent band and one stray texel; in a
// clear frame on two sides, which the graphics card is spared.
Image hill(int channel) {
  Image image(SIDE, SIDE);
  for (int i = 0; i < SIDE * SIDE; ++i) {
    const int x = i % SIDE;
    const int y = i / SIDE;
    const bool isFrame = x < 5 || y < 3;
    const bool isSolid = y > 30 + x / 4 || (x == 47 && y == 8);
    const int alpha = isFrame ? 0 : isSolid ? 255 : x > 80 ? 128 : 0;
    // The colour never exceeds the alpha, as premultiplied texels require. It rises from half of
    // it at the left to nearly all at the right, so a cut quad with shifted texture coordinates
    // would show.
    image.pixel(x, y)[channel] = alpha * (SIDE + x) / (2 * SIDE);
    image.pixel(x, y)[Image::ALPHA] = alpha;
  }
  return image;
}

// Goes by the bytes of the first image, so both must be of the same size.
int largestDifference(const Image& one, const Image& other) {
  int largest = 0;
  for (size_t i = 0; i < one.bytes.size(); ++i) {
    largest = std::max(largest, std::abs(one.bytes[i] - other.bytes[i]));
  }
  return largest;
}

struct DrawListTest : StageTest {
  Texture* fromFile(const Image& image) {
    const std::string path = folder.path() / fmt::format("{}.png", ++files);
    image.savePng(path);
    return Texture::load(path);
  }

  // Pictures large and small: some mirrored, slanted, faded, glowing or clipped.
  Image drawHeap(int seed, const std::vector<Handle<Texture>>& textures, bool isOneByOne) {
    // The same seed must give the same heap in both modes, so the random numbers drawn may not
    // depend on isOneByOne.
    std::mt19937 random(seed);
    const auto below = [&](int limit) { return static_cast<float>(random() % limit); };
    renderer.beginFrame(SCREEN, WIDTH, HEIGHT);
    for (int i = 0; i < 24; ++i) {
      Texture& texture = *textures[random() % textures.size()];
      // Every third picture is up to 267 points wide, enough to hide many of the small ones, which
      // reach 47 at most.
      const float side = 8 + below(i % 3 == 0 ? 260 : 40);
      const Brush brush{{below(4) == 0 ? -1.f : 1.f, below(6) == 0 ? 0.3f : 0.f, 0, 1,
                         below(WIDTH) - 40, below(HEIGHT) - 40},
                        WHITE.withAlpha(below(4) == 0 ? 128 : 255),
                        below(6) == 0 ? Blend::Additive : Blend::Normal};
      const Rect clip = below(4) == 0 ? Rect{{below(99), below(99)}, {150, 70}} : Rect{{}, SCREEN};
      renderer.drawWithin(clip, {}, [&] {
        renderer.drawArea(texture, {0, 0, SIDE, SIDE}, {{}, {side, side}}, brush);
      });
      // A flush after each quad leaves the list nothing to compare it with, so nothing is dropped
      // or joined.
      if (isOneByOne) renderer.flush();
    }
    return renderer.readPixels();
  }

  // Declared before the renderer, which is a reference into it.
  std::unique_ptr<Canvas> canvas = Canvas::openOffscreen(WIDTH, HEIGHT);
  Renderer& renderer = canvas->renderer();
  TempFolder folder;
  int files = 0;
};

TEST_F(DrawListTest, GivesThePictureOfDrawingEveryQuadWholeAndInTurn) {
  std::vector<Handle<Texture>> mapped;
  std::vector<Handle<Texture>> unmapped;  // nothing is known of their coverage, so nothing is cut
  for (int channel = 0; channel < 3; ++channel) {
    mapped.emplace_back(fromFile(hill(channel)));
    // The number is still that of the file just saved. Decoding it directly gives the same texels
    // while going round Texture::load.
    const std::string path = folder.path() / fmt::format("{}.png", files);
    unmapped.emplace_back(make<Texture>(Image::decode(readAsset(path), path)));
  }
  for (int seed = 0; seed < 40; ++seed) {
    EXPECT_LE(largestDifference(drawHeap(seed, mapped, false), drawHeap(seed, unmapped, true)), 3)
        << "seed " << seed;
  }
}

TEST_F(DrawListTest, DropsWhatIsHiddenOrClearAndJoinsWhatDoesNotOverlap) {
  const std::array textures{fromFile(hill(0)), fromFile(hill(1)), fromFile(hill(2))};
  const auto draw = [&](int texture, PixelRect area, Rect target) {
    renderer.drawArea(*textures[texture], area, target, {});
  };
  // Rows 70 to 89 lie below the slope, which reaches down to row 53 at most; the clear area lies
  // wholly above it.
  constexpr PixelRect SOLID{0, 70, SIDE, 20};
  constexpr PixelRect CLEAR{0, 0, 20, 20};
  renderer.beginFrame(SCREEN, WIDTH, HEIGHT);
  draw(2, SOLID, {{50, 50}, {20, 20}});
  draw(0, SOLID, {{}, SCREEN});
  for (int i = 0; i < 6; ++i) draw(i % 2, SOLID, {{i * 40.f, 0}, {10, 10}});
  draw(2, CLEAR, {{}, SCREEN});
  renderer.endFrame();
  // The first quad is hidden and the last is clear, which leaves the background and six small
  // ones. These lie 40 points apart and are 10 wide, so those of texture 0 can join the background
  // in one call and those of texture 1 make the second.
  EXPECT_EQ(renderer.statistics().quads, 7);
  EXPECT_EQ(renderer.statistics().drawCalls, 2);
}

TEST_F(DrawListTest, AFrameMayShowMorePicturesThanTheBudgetHolds) {
  constexpr int LARGE = 2048;  // 16 MB each
  constexpr int COUNT = 5;
  Image image(LARGE, LARGE);
  std::ranges::fill(image.bytes, 255);
  const std::string first = folder.path() / "large.png";
  image.savePng(first);
  renderer.beginFrame(SCREEN, WIDTH, HEIGHT);
  for (int i = 0; i < COUNT; ++i) {
    // The same bytes go under five names, so each load makes a texture of its own.
    Texture* texture = Texture::load(folder.write(fmt::format("large{}.png", i), readAsset(first)));
    renderer.drawArea(*texture, {0, 0, LARGE, LARGE}, {{i * 64.f, 0}, {64, HEIGHT}}, {});
  }
  // The five strips of 64 points fill the 320 of the screen with opaque white, so a texture lost
  // before it was drawn would leave a darker pixel.
  EXPECT_EQ(std::ranges::min(renderer.readPixels().bytes), 255);
}

}  // namespace
}  // namespace engine
