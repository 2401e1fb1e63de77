/*
 * Draws the legacy picture effects on an offscreen canvas and compares the pixels. Most tests
 * first draw a plain picture alone as the reference, then add the effect, step the time and draw
 * again. They measure the share of an area that changed, both where the effect should show and
 * where it should not.
 */
#include "EffSprite/ActiveGrass.h"
#include "EffSprite/ImageNode.h"
#include "EffSprite/LaserLineLayer.h"
#include "EffSprite/ScratchOffLayer.h"
#include "EffSprite/ShaderColor.h"
#include "EffSprite/WaterWave.h"
#include "engine/gfx/Canvas.h"
#include "legacy/Screen.h"
#include "legacy/layers/FatherLayer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"

namespace legacy {
namespace {

using namespace engine;

constexpr std::string_view PRIZE = "shader/ScratchB.png";  // red, 600 by 360
// The picture's area when it is centred on (640, 360), as drawAlone() places it.
constexpr Rect PRIZE_AREA{{340, 180}, {600, 360}};
constexpr Vec2 PLAIN_RED{360, 400};

constexpr std::string_view BLUR = R"(
  precision mediump float;
  uniform sampler2D u_texture;
  uniform vec2 u_TextureCoordOffset[25];
  varying vec2 v_texCoord;
  void main() {
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 25; ++i) sum += texture2D(u_texture, v_texCoord + u_TextureCoordOffset[i]);
    gl_FragColor = sum / 25.0;
  })";

// Points count y from the bottom and image rows from the top: in an image 720 high, y 0 is row
// 719.
Color colorAt(const Image& image, Vec2 point) {
  const uint8_t* pixel = image.pixel(point.x, image.height - 1 - point.y);
  return {pixel[0], pixel[1], pixel[2]};
}

// The share of the area in which the pictures clearly differ.
float difference(const Image& a, const Image& b, const Rect& area) {
  int count = 0;
  for (float y = area.minY(); y < area.maxY(); ++y) {
    for (float x = area.minX(); x < area.maxX(); ++x) {
      // Green alone is compared, so a change in just red or blue goes unnoticed.
      count += std::abs(colorAt(a, {x, y}).g - colorAt(b, {x, y}).g) > 12;
    }
  }
  return count / (area.size.width * area.size.height);
}

struct LegacyEffectsTest : StageTest {
  Image draw() {
    director.draw(canvas->renderer(), canvas->pixelWidth(), canvas->pixelHeight());
    return canvas->renderer().readPixels();
  }

  Image drawAlone(Node* node) {
    scene->removeAllChildren();
    place(scene, node, SCREEN_CENTRE);
    return draw();
  }

  std::unique_ptr<Canvas> canvas = Canvas::openOffscreen(SCREEN.width, SCREEN.height);
};

TEST_F(LegacyEffectsTest, AKernelBlursEdgesAndLeavesPlainsAlone) {
  const ImageNode::Offsets offsets = ImageNode::genTexCoordOffsets(100, 50, 1);
  // -2 / 100 and -1 / 50: the offsets form a grid of 5 by 5 in parts of the picture's size, and y
  // runs first.
  EXPECT_EQ(offsets[1], (Vec2{-0.02f, -0.02f}));
  const Image sharp = drawAlone(Sprite::create(PRIZE));
  const Image blurred = drawAlone(ImageNode::create(PRIZE, BLUR, {}));
  EXPECT_GT(difference(sharp, blurred, PRIZE_AREA), 0.05);
  // Where all 25 samples have the same colour, their mean is that colour.
  EXPECT_EQ(difference(sharp, blurred, {PLAIN_RED, {20, 20}}), 0);
}

TEST_F(LegacyEffectsTest, AThirdOfATurnOfHueSwapsTheChannels) {
  const Color plain = colorAt(drawAlone(Sprite::create(PRIZE)), PLAIN_RED);
  const Handle<ShaderColor> sprite = ShaderColor::create(PRIZE, /*animate=*/true);
  EXPECT_NEAR(colorAt(drawAlone(sprite), PLAIN_RED).r, plain.r, 2);
  // A third of a turn is 2.094 radians, so red arrives almost wholly in green, and blue in red.
  // The tolerances below take up the rest.
  stepFrames(21);  // 2.1 radians
  // About half, over black, hence the halved channels below.
  sprite->setOpacity(128);
  const Color turned = colorAt(draw(), PLAIN_RED);
  EXPECT_NEAR(turned.g, plain.r / 2, 3);
  EXPECT_NEAR(turned.r, plain.b / 2, 3);
}

TEST_F(LegacyEffectsTest, WaterRipplesWhatLiesUnderItAndMoves) {
  const Image still = drawAlone(Sprite::create(PRIZE));
  const Handle<WaterWave> water = WaterWave::Create(PRIZE);
  scene->addChild(water);
  const Image rippled = draw();
  stepSeconds(1);
  EXPECT_THAT(difference(still, rippled, PRIZE_AREA),
              testing::AllOf(testing::Gt(0.1), testing::Lt(0.6)));
  EXPECT_GT(difference(rippled, draw(), PRIZE_AREA), 0.1);
  water->removeFromParent();
  // The plain picture was in the scene all along, and must come out of the ripples unchanged.
  EXPECT_EQ(difference(still, draw(), PRIZE_AREA), 0);
}

TEST_F(LegacyEffectsTest, GrassBendsAtTheTopAndStandsAtTheRoots) {
  scene->addChild(create<ActiveGrassLayer>());
  const Image upright = draw();
  stepSeconds(0.8f);
  const Image bent = draw();
  EXPECT_GT(difference(upright, bent, {{320, 360}, {640, 60}}), 0.1);
  EXPECT_LT(difference(upright, bent, {{320, 162}, {640, 10}}), 0.01);
}

TEST_F(LegacyEffectsTest, ALaserGrowsTowardTheTouchAndGoes) {
  LaserLineLayer* layer = create<LaserLineLayer>();
  scene->addChild(layer);
  // A beam to its own origin has no direction, and must lie at 0 rather than at an undefined
  // angle.
  tap({640, 300});  // on its very origin
  EXPECT_EQ(layer->getChildren().back()->getRotation(), 0);
  tap({940, 600});
  // The touch lies 300 right and 300 up, so the beam runs diagonally. The points follow it 8 to
  // the left and 8 up, beside its middle line; a way of 100 is about 141 along the beam.
  const auto beamAt = [](float way) { return Vec2{632 + way, 308 + way}; };
  stepSeconds(0.1f);
  EXPECT_GT(colorAt(draw(), beamAt(100)).r, 200);
  EXPECT_EQ(colorAt(draw(), beamAt(250)), BLACK);
  stepSeconds(0.2f);
  EXPECT_GT(colorAt(draw(), beamAt(250)).r, 200);
  stepSeconds(0.8f);
  EXPECT_EQ(layer->getChildren().size(), 1u);
}

TEST_F(LegacyEffectsTest, ScratchingUncoversThePictureAndSharesTheTouch) {
  const Image prize = drawAlone(Sprite::create(PRIZE));
  const Image cover = drawAlone(Sprite::create("shader/ScratchF.png"));
  scene->removeAllChildren();
  LaserLineLayer* under = create<LaserLineLayer>();
  scene->addChild(under);
  scene->addChild(create<ScratchOffLayer>());
  input.touchDown(0, {500, 470});
  stepFrames(1);
  input.touchMove(0, {800, 470});
  stepFrames(1);

  const Image scratched = draw();
  EXPECT_EQ(difference(scratched, prize, {{480, 450}, {40, 40}}), 0);
  EXPECT_EQ(difference(scratched, prize, {{780, 450}, {40, 40}}), 0);
  // The cover is still whole from 50 below the stroke downwards.
  EXPECT_EQ(difference(scratched, cover, {{340, 180}, {600, 240}}), 0);
  // The layer's own child and one laser: the touch also reached the layer under the scratched one.
  EXPECT_EQ(under->getChildren().size(), 2u);
}

TEST_F(LegacyEffectsTest, ALightSweepsWithinItsPicture) {
  const Image plain = drawAlone(Sprite::create("Menu/menu12.png"));
  // The handle keeps the button alive between leaving the scene and joining the light's node.
  const Handle<Node> button = scene->getChildren().front();
  button->removeFromParent();
  scene->addChild(FatherLayer::showLight(button));
  stepSeconds(0.45f);
  const Image lit = draw();
  EXPECT_GT(difference(plain, lit, button->getBoundingBox()), 0.05);
  // A strip above the button, where light that spilled over its edge would show.
  EXPECT_EQ(difference(plain, lit, {{400, 420}, {480, 60}}), 0);
}

TEST_F(LegacyEffectsTest, ABadPictureGivesNoNodeAndABadShaderOneError) {
  EXPECT_EQ(WaterWave::Create("none.png"), nullptr);
  EXPECT_EQ(ShaderColor::create("none.png", false), nullptr);
  const LogCapture log;
  EXPECT_EQ(colorAt(drawAlone(ImageNode::create(PRIZE, "void main() {", {})), PLAIN_RED), BLACK);
  // Drawn a second time, as the broken shader must not be reported again with each frame.
  draw();
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace legacy
