/*
 * Checks how a 1280 by 720 design is fitted into a frame of another shape: first the picture's
 * place in whole pixels, then the way back from a window point to the design.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Letterbox.h"

namespace {

using engine::Letterbox;
using engine::PixelRect;
using engine::Vec2;

constexpr engine::Size DESIGN{1280, 720};

TEST(LetterboxTest, ThePictureIsTheLargestOfTheDesignsShapeCentredInTheFrame) {
  // At 900 x 860 the width limits the scale to 900 / 1280, so the picture is 506 high and (860 -
  // 506) / 2 = 177 is left above and below. An empty frame gives an empty picture.
  const std::tuple<int, int, PixelRect> cases[] = {
      {1280, 720, {0, 0, 1280, 720}},     {900, 860, {0, 177, 900, 506}},
      {1800, 600, {366, 0, 1067, 600}},   {1920, 1200, {0, 60, 1920, 1080}},
      {2560, 1080, {320, 0, 1920, 1080}}, {0, 0, {0, 0, 0, 0}}};
  for (const auto& [width, height, picture] : cases) {
    EXPECT_EQ(Letterbox(DESIGN, width, height).picture(), picture) << width << " x " << height;
  }
}

// A window of the given size in units, with the given pixels in each unit.
TEST(LetterboxTest, WindowPointsFallOnTheDesignAndBarsShowNothing) {
  struct Case {
    const char* window;
    int width, height;
    float pixelsPerUnit;
    Vec2 point;
    bool isShown;
    Vec2 design;  // within a point: where a drag there comes
  };
  const Case cases[] = {
      {"exact", 1280, 720, 1, {0, 0}, true, {0, 720}},
      {"exact", 1280, 720, 1, {1280, 720}, true, {1280, 0}},
      {"wide", 1800, 600, 1, {900, 300}, true, {640, 360}},
      {"wide", 1800, 600, 1, {366, 600}, true, {0, 0}},
      {"wide, left bar", 1800, 600, 1, {100, 300}, false, {0, 360}},
      {"wide, right bar", 1800, 600, 1, {1790, -40}, false, {1280, 720}},
      {"tall", 900, 860, 1, {450, 430}, true, {640, 360}},
      {"tall, top bar", 900, 860, 1, {225, 10}, false, {320, 720}},
      {"tall, bottom bar", 900, 860, 1, {2000, 850}, false, {1280, 0}},
      {"dense", 900, 860, 2, {450, 430}, true, {640, 360}},
      {"dense", 900, 860, 2, {0, 177}, true, {0, 720}},
      {"dense, bottom bar", 900, 860, 2, {450, 700}, false, {640, 0}},
  };
  for (const Case& c : cases) {
    const int pixelWidth = static_cast<int>(c.width * c.pixelsPerUnit);
    const int pixelHeight = static_cast<int>(c.height * c.pixelsPerUnit);
    // The frame is given in pixels but points stay in window units: at 2 pixels a unit, the 354
    // pixel bar of an 1800 x 1720 frame ends at y = 177.
    const Letterbox box(DESIGN, pixelWidth, pixelHeight, c.pixelsPerUnit);
    SCOPED_TRACE(testing::Message() << c.window << " at " << c.point.x << ", " << c.point.y);
    EXPECT_EQ(box.shows(c.point), c.isShown);
    // Points in the bars are held to the nearest edge, each axis by itself, and y turns over:
    // window y = 10 in the top bar gives 720.
    const Vec2 design = box.toDesign(c.point);
    // Allows for the picture's rounding to whole pixels.
    EXPECT_NEAR(design.x, c.design.x, 1);
    EXPECT_NEAR(design.y, c.design.y, 1);
  }
}

}  // namespace
