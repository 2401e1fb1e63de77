/*
 * Draws small scenes into an offscreen canvas and checks single pixels, colour counts and the
 * number of quads and draw calls. A test adds nodes to the scene, steps the director where
 * movement matters, and calls draw(), which renders and reads back the picture that at(), count()
 * and leftmost() then look at. Most scenes use one picture of four coloured quarters, whose
 * colours show how it was turned, flipped or cut. The later tests draw at a fraction between two
 * steps, where nodes, particles and bones must appear part of the way along.
 */
#include <GLES2/gl2.h>

#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Clock.h"
#include "engine/gfx/Canvas.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TileLayer.h"
#include "engine/ui/Panel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"
#include "tests/support/TempFolder.h"

namespace engine {

// Lies in the namespace of Color, where GoogleTest looks for it, so a failed comparison shows a
// hex colour.
void PrintTo(Color color, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

namespace {

using testing::Each;
using testing::HasSubstr;

constexpr Color RED{255, 0, 0};
constexpr Color GREEN{0, 255, 0};
constexpr Color BLUE{0, 0, 255};
// The canvas and the design are both this wide and high, so one point is one pixel unless a test
// sets another design.
constexpr int SIDE = 200;

// red.png is a patch of 6 by 6 in a frame of 20 by 20, standing 14 from the left on the lower edge
// with empty margin around it. Its pivot is the lower left corner of the patch. The stretchable
// middle of sliced.png lies in the white quarter, so the borders hold the other colours.
constexpr std::string_view SHEET = R"({ "texture": "quarters.png", "frames": {
  "red.png": { "area": [2, 2, 6, 6], "size": [20, 20], "placement": [14, 0, 6, 6],
               "pivot": [14, 0] },
  "sliced.png": { "area": [0, 0, 20, 20], "size": [20, 20], "placement": [0, 0, 20, 20],
                  "slice": [12, 12, 4, 4] } } })";

// Red and green above, blue and white below; each quarter is 10 pixels across.
std::string writeQuarters(const TempFolder& folder) {
  Image image(20, 20);
  for (int i = 0; i < 20 * 20; ++i) {
    // i % 20 / 10 is the half across and i / 200 the half down, as ten rows are 200 pixels. Pixel
    // 215 lies at column 15 of row 10: 1 + 1 * 2 = 3, which is white.
    const Color color = std::array{RED, GREEN, BLUE, WHITE}[i % 20 / 10 + i / 200 * 2];
    std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, image.pixel(i % 20, i / 20));
  }
  const std::string path = folder.path() / "quarters.png";
  image.savePng(path);
  return path;
}

// Adds the sheet and answers the path of its picture. The frame cache keeps the frames, and so the
// path of their picture, for the life of the process: both files must live as long.
const std::string& addQuarters() {
  static const TempFolder folder;
  static const std::string path = writeQuarters(folder);
  frames::addSheet(folder.write("quarters.plist", SHEET));
  return path;
}

struct DrawingTest : StageTest {
  DrawingTest() { director.setDesignResolution({SIDE, SIDE}); }

  // Answers the node with its own type, so that a setter can follow in the same expression.
  // Without a parent the node goes into the scene.
  template <class T>
  T* add(T* node, Vec2 position = {}, Node* parent = nullptr) {
    node->setPosition(position);
    (parent ? parent : scene.get())->addChild(node);
    return node;
  }

  static DrawNode* shape(std::vector<Vec2> corners, Color color) {
    DrawNode* node = DrawNode::create();
    node->drawPolygon(std::move(corners), color);
    return node;
  }

  static DrawNode* everything(Color color) {
    return shape({{0, 0}, {SIDE, 0}, {SIDE, SIDE}, {0, SIDE}}, color);
  }

  // A fraction of 0 shows the stage as of the step before, 1 as of the last one, and values
  // between lie in between. Pixel checks see the picture of the latest call.
  Renderer::Statistics draw(float stepFraction = 1) {
    director.draw(canvas->renderer(), SIDE, SIDE, stepFraction);
    picture = canvas->renderer().readPixels();
    return canvas->renderer().statistics();
  }

  // The x of the leftmost pixel of that colour, or -1.
  int leftmost(Color color) const {
    for (int x = 0; x < SIDE; ++x) {
      for (int y = 0; y < SIDE; ++y) {
        if (at(x, y) == color) return x;
      }
    }
    return -1;
  }

  // The scene counts y upwards and the image counts rows downwards, so y 0 is row 199. Alpha is
  // left out, and colours to compare with are opaque.
  Color at(int x, int y) const {
    const uint8_t* pixel = picture.pixel(x, SIDE - 1 - y);
    return {pixel[0], pixel[1], pixel[2]};
  }

  int count(Color color) const {
    int total = 0;
    for (int i = 0; i < SIDE * SIDE; ++i) total += at(i % SIDE, i / SIDE) == color;
    return total;
  }

  std::unique_ptr<Canvas> canvas = Canvas::openOffscreen(SIDE, SIDE);
  TempFolder folder;
  std::string quarters = addQuarters();
  Image picture;
};

TEST_F(DrawingTest, LiftedChildrenAreDrawnTogetherOverTheirParentsPeers) {
  constexpr Color YELLOW{255, 255, 0};
  Sprite* coin = nullptr;
  for (float x : {40, 50, 60, 150}) {
    // The coins are 20 wide and stand 10 apart, so each of the first three overlaps the next. The
    // mark starts 25 points from its coin's left edge: that of the coin at 40 covers 55 to 59, on
    // top of the coins at 50 and 60.
    coin = add(Sprite::createWithSpriteFrameName("sliced.png"), {x, 50});
    add(shape({{25, 0}, {29, 0}, {29, 4}, {25, 4}}, YELLOW), {}, coin)->setLifted(true);
  }
  // After the loop this is the last coin, the one at 150, whose mark would lie at 165 to 169.
  coin->setVisible(false);
  add(shape({{70, 0}, {80, 0}, {80, 99}, {70, 99}}, RED))->setLocalZOrder(1);

  EXPECT_LE(draw().drawCalls, 2);
  EXPECT_EQ(at(57, 42), YELLOW) << "over the next coin";
  EXPECT_EQ(at(77, 42), RED) << "under a higher z-order";
  EXPECT_NE(at(167, 42), YELLOW) << "hidden with its parent";
}

TEST_F(DrawingTest, SpritesStandUprightTurnClockwiseAndKeepTheirMargins) {
  add(Sprite::create(quarters), {20, 20});
  add(Sprite::create(quarters), {60, 20})->setRotation(90);
  add(Sprite::createWithSpriteFrameName("red.png"), {100, 20});
  draw();
  EXPECT_EQ(at(15, 25), RED);
  EXPECT_EQ(at(15, 15), BLUE);
  // Red was at the upper left; a quarter turn clockwise takes it to the upper right.
  EXPECT_EQ(at(65, 25), RED);
  // The frame spans 90 to 110 across and 10 to 30 up, and the patch stands at 104 to 110 and 10 to
  // 16. The middle of the frame is margin and stays black.
  EXPECT_EQ(at(107, 13), RED);
  EXPECT_EQ(at(100, 20), BLACK);
}

TEST_F(DrawingTest, OneTextureIsOneDrawCallAndWhatIsOffScreenIsNone) {
  for (int i = 0; i < 50; ++i) {
    Sprite* sprite = add(Sprite::create(quarters), {100, 100});
    // Alternates the two blends, so the single draw call also shows that a change of blend does
    // not break a batch.
    sprite->setBlend(i % 2 ? Blend::Additive : Blend::Normal);
    sprite->setOpacity(128);  // or it would hide those before it
    add(Label::create("忍", {}), {-100, 100});
  }
  // Bound by position: the draw calls come first in Statistics, then the quads.
  const auto [drawCalls, quads] = draw();
  EXPECT_EQ(drawCalls, 1);
  EXPECT_EQ(quads, 50);
}

TEST_F(DrawingTest, LightAddsUpAndOpacityCascadesOnlyWhereAskedTo) {
  add(everything(BLUE));
  Node* plain = add(Node::create());
  plain->setOpacity(0);
  add(Sprite::create(quarters), {20, 20}, plain)->setBlend(Blend::Additive);
  Node* cascading = add(Node::create());
  cascading->setCascading(true);
  cascading->setOpacity(51);
  add(Sprite::create(quarters), {60, 20}, cascading);
  draw();
  // The parent's opacity of 0 does not reach the sprite, whose red is added in full to the blue.
  EXPECT_EQ(at(15, 25), (Color{255, 0, 255}));
  // 51 of 255 is a fifth: red gives 51 and four fifths of the blue, 204, shine through.
  EXPECT_EQ(at(55, 25), (Color{51, 0, 204}));
}

TEST_F(DrawingTest, AFreezingCoverShowsWhatLayBehindAsItWasForHalfASecond) {
  Node* behind = add(everything(RED));
  auto* cover = add(make<ui::Panel>());
  cover->setSize({SIDE, SIDE});
  cover->setFill(Color{0, 0, 0, 128});
  cover->setFreezing(true);
  Node* before = add(everything(BLUE), {}, cover);
  before->setScale(0.5f);
  // The comma makes sure that the picture is drawn before the pixel is read from it.
  const Color dimmedRed = (draw(), at(150, 150));
  EXPECT_GT(dimmedRed.r, 100);
  EXPECT_EQ(at(50, 50), BLUE);

  behind->setVisible(false);
  // At half size the blue covers 100 by 100 points, so the move takes it off (50, 50) and onto
  // (150, 150). What is now uncovered must come from the frozen picture, as the red node is
  // hidden.
  before->setPosition({100, 100});
  draw();
  EXPECT_EQ(at(150, 150), BLUE) << "what lies in front is drawn afresh";
  EXPECT_EQ(at(50, 50), dimmedRed) << "and what lies behind stays as it was";

  // The freeze runs by the wall clock and not by steps, so the test moves the clock on instead of
  // waiting.
  setWallClock(wallClock() + std::chrono::milliseconds(500));
  draw();
  EXPECT_EQ(at(50, 50), BLACK);
}

// A design half as tall as the square canvas lies across its middle, between black bars; clips,
// a frozen cover and the picture that is read stay within it.
TEST_F(DrawingTest, AWiderDesignKeepsItsShapeBetweenBlackBars) {
  // The design is 200 by 100 on a canvas of 200 by 200, which leaves a bar of 50 above and below.
  constexpr int BAR = SIDE / 4;
  director.setDesignResolution({SIDE, SIDE / 2});
  Node* behind = add(everything(RED));  // twice as tall as the design
  auto* clip = add(make<ui::Panel>());
  clip->setSize({SIDE / 2, BAR});
  clip->setClipping(true);
  add(everything(GREEN), {}, clip);
  auto* cover = add(make<ui::Panel>(), {SIDE / 2, 0});
  cover->setSize({SIDE / 2, SIDE / 2});
  cover->setFill(Color{0, 0, 0, 128});
  cover->setFreezing(true);
  // Stands in for at(), which counts on a picture of 200 rows, while this one has 100.
  const auto shown = [this](int x, int y) {
    const uint8_t* pixel = picture.pixel(x, picture.height - 1 - y);
    return Color{pixel[0], pixel[1], pixel[2]};
  };
  // Reads the canvas itself, bars included, with y from its lower edge. Design height 25 is
  // therefore row 75 here, where the clipped green shows.
  const auto inFramebuffer = [](int x, int y) {
    std::array<uint8_t, 4> pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return Color{pixel[0], pixel[1], pixel[2]};
  };
  for (const char* frame : {"drawn", "frozen"}) {
    SCOPED_TRACE(frame);
    draw();
    ASSERT_EQ(picture.width, SIDE);
    ASSERT_EQ(picture.height, SIDE / 2);
    EXPECT_EQ(shown(SIDE / 4, BAR / 2), GREEN);
    EXPECT_EQ(shown(SIDE / 4, BAR + BAR / 2), RED);
    EXPECT_EQ(inFramebuffer(SIDE / 4, BAR + BAR / 2), GREEN);
    // The outermost and innermost row of either bar, so that a bar one row too thin would be
    // noticed.
    for (const int row : {0, BAR - 1, SIDE - BAR, SIDE - 1}) {
      EXPECT_EQ(inFramebuffer(SIDE / 4, row), BLACK) << "in a bar, at row " << row;
    }
    // Hidden for the second round, in which the red must come from the frozen picture, outside the
    // cover's own area as well.
    behind->setVisible(false);
  }
}

// A large opaque picture drawn texel for pixel takes the nearest texel, but not once scaled.
TEST_F(DrawingTest, APictureDrawnTexelForPixelIsStillFilteredWhenScaledLater) {
  Image halves(SIDE, SIDE);
  for (int i = 0; i < SIDE * SIDE; ++i) {
    const Color color = i % SIDE < SIDE / 2 ? RED : GREEN;
    std::ranges::copy(std::array{color.r, color.g, color.b, color.a},
                      halves.pixel(i % SIDE, i / SIDE));
  }
  const std::string path = folder.path() / "halves.png";
  ASSERT_TRUE(halves.savePng(path));
  Sprite* sprite = add(Sprite::create(path), {SIDE / 2, SIDE / 2});
  draw();
  // Pure colours add up to the whole canvas, so no pixel was mixed, not even where the halves meet
  // at 99 and 100.
  EXPECT_EQ(count(RED) + count(GREEN), SIDE * SIDE);
  EXPECT_EQ(at(SIDE / 2 - 1, 0), RED);
  EXPECT_EQ(at(SIDE / 2, 0), GREEN);

  // The same texture is drawn again, so a nearest filter left over from the first picture would
  // keep the edge hard.
  sprite->setScale(1.5f);
  draw();
  EXPECT_GT(SIDE * SIDE - count(RED) - count(GREEN), 0) << "blended where the halves meet";
}

TEST_F(DrawingTest, ANineSliceKeepsItsBorders) {
  Renderer& renderer = canvas->renderer();
  renderer.beginFrame({SIDE, SIDE}, SIDE, SIDE);
  renderer.drawStretched(*frames::named("sliced.png"), {SIDE, SIDE}, {});
  picture = renderer.readPixels();
  // Red lies within the left and upper borders of 12 pixels, which are not stretched, so it keeps
  // its 10 by 10. The white in the middle takes up the growth.
  EXPECT_EQ(count(RED), 10 * 10);
  EXPECT_EQ(at(100, 100), WHITE);
}

TEST_F(DrawingTest, MasksNestAndInvert) {
  Node* triangle = add(ClippingNode::create(shape({{0, 0}, {SIDE, 0}, {0, SIDE}}, WHITE)));
  ClippingNode* hole = ClippingNode::create(shape({{0, 0}, {50, 0}, {0, 50}}, WHITE));
  hole->setInverted(true);
  add(everything(BLUE), {}, triangle);
  add(everything(RED), {}, add(hole, {}, triangle));
  // Added after the hole, so it shows that the triangle's mask is back in force once the nested
  // one has ended: green at (10, 160), nothing at (160, 160).
  add(everything(GREEN), {0, 150}, triangle);
  draw();
  EXPECT_EQ(at(10, 10), BLUE);
  // Inside the triangle, as 60 + 60 is below 200, and outside the hole, whose edge is at a sum of
  // 50. The inverted mask lets the red through here and holds it back at (10, 10).
  EXPECT_EQ(at(60, 60), RED);
  EXPECT_EQ(at(10, 160), GREEN);
  EXPECT_EQ(at(160, 160), BLACK);
}

TEST_F(DrawingTest, TextStaysInItsBoxWithOutlineAndShadow) {
  // Eight full-width characters of size 60 would need far more room than this box offers, so the
  // text has to be made to fit.
  const TextStyle style{.fontSize = 60,
                        .outlineWidth = 2,
                        .outlineColor = RED,
                        .shadowOffset = {0, -4},
                        .shadowColor = BLUE,
                        .box = {100, 100},
                        .hAlign = HAlign::Center};
  add(Label::create("疾风忍者，跑酷！", style), {100, 100});
  EXPECT_EQ(draw().drawCalls, 1);
  for (const Color color : {WHITE, RED, BLUE}) EXPECT_GT(count(color), 50);
  for (int i = 0; i < SIDE; ++i) {
    // The box spans 50 to 150. The outline adds 2 on each side and the shadow drops 4 more, to 44
    // at the bottom, so these lines lie just beyond what the text may reach.
    EXPECT_THAT((std::array{at(i, 38), at(i, 156), at(43, i), at(158, i)}), Each(BLACK));
  }
}

TEST_F(DrawingTest, AGreyTextureDrawsAsTheColourOneOfTheSameWhite) {
  constexpr int PATCH = 13;  // its rows fill no whole words
  constexpr int TEXTURE = 16;
  Image white(PATCH, PATCH);
  for (int i = 0; i < PATCH * PATCH; ++i) {
    // Puts the same value into the four channels, from 0 to 253: premultiplied white at rising
    // alpha, which a single grey channel can hold without loss.
    std::fill_n(white.pixel(i % PATCH, i / PATCH), Image::CHANNELS, i * 255 / (PATCH * PATCH));
  }
  const auto drawIn = [&](Texture::Texels texels) {
    const Handle<Texture> texture = make<Texture>(TEXTURE, TEXTURE, texels);
    texture->write(2, 1, white);
    Renderer& renderer = canvas->renderer();
    renderer.beginFrame({SIDE, SIDE}, SIDE, SIDE);
    renderer.drawArea(*texture, {0, 0, TEXTURE, TEXTURE}, {{}, {SIDE, SIDE}}, {.tint = RED});
    return renderer.readPixels();
  };
  const Image grey = drawIn(Texture::Texels::Grey);
  EXPECT_EQ(grey.bytes, drawIn(Texture::Texels::Colour).bytes);
  EXPECT_GT(std::ranges::max(grey.bytes), 200);
}

TEST_F(DrawingTest, ACharacterThatNoFontHasDrawsNothing) {
  // Two characters from the private use areas of Unicode and a byte that is not valid UTF-8.
  const Label* label = add(Label::create("\uE1D5\U000F0000\xff", {}), {100, 100});
  EXPECT_EQ(label->getContentSize().width, 0);
  EXPECT_EQ(draw().quads, 0);
}

TEST_F(DrawingTest, BonesFollowTheirParentsAndFreeParticlesStayBehind) {
  add(Armature::load(folder.write("arm.ExportJson", R"({ "movements": {}, "bones": [
        { "name": "upper", "rotation": 90 },
        { "name": "lower", "parent": "upper", "at": [0, 30], "frame": "red.png" } ] })")),
      {20, 20});
  Node* emitter = add(ParticleSystem::create(folder.write(
                          "dot.plist", R"({ "frames": ["sliced.png"], "burst": 1, "life": 9 })")),
                      {100, 100});
  // The burst happens in this step, before the emitter moves away, so the particle is born at
  // (100, 100).
  stepFrames(1);
  emitter->setPosition(150, 150);
  draw();
  // The upper bone's quarter turn clockwise swings the offset of 30 upwards to the right, which
  // puts the lower bone at (50, 20). Its patch hangs from the pivot and turns as well, covering 50
  // to 56 across and 14 to 20 up.
  EXPECT_EQ(at(53, 17), RED);
  EXPECT_EQ(at(105, 105), GREEN);
}

// Each particle's green quarter lies up and to the right of its centre.
TEST_F(DrawingTest, BetweenStepsParticlesAreTakenBackAndFreeOnesStayWhereTheyAre) {
  Node* free = add(ParticleSystem::create(folder.write(
                       "still.plist", R"({ "frames": ["sliced.png"], "burst": 1, "life": 9 })")),
                   {100, 100});
  // 600 points a second make 10 a step, here to the right, so two steps take the particle from 40
  // to 60.
  add(ParticleSystem::create(folder.write("moving.plist", R"({ "frames": ["sliced.png"],
        "burst": 1, "life": 9, "direction": 90, "speed": 600 })")),
      {40, 150});
  stepFrames(1);
  free->setPosition(110, 100);
  stepFrames(1);

  draw(0.5f);
  EXPECT_EQ(at(108, 105), GREEN);  // not taken along with its emitter, drawn at 105
  EXPECT_EQ(at(57, 155), GREEN);   // 15 points on, 5 short of where it is

  draw();
  // Drawn in full the centre is at 60, so the same pixel now falls into the red quarter left of
  // it.
  EXPECT_EQ(at(57, 155), RED);
}

// A layer moves 20 points a step. An emitter comes into it and bursts, then moves 10 points a step
// in it as well, and bursts again. Particles born in the last step are drawn where their emitter
// is; those born before move with what their position type names.
TEST_F(DrawingTest, BetweenStepsAnEmitterLaysItsParticlesWhereItIsDrawnWhateverTheyMoveWith) {
  using enum ParticleSystem::PositionType;
  struct Case {
    std::string_view name;
    ParticleSystem::PositionType type;
    float drawnAStepOn;  // the first particle, as the emitter is drawn at 115
  };
  const std::string path =
      folder.write("still.plist", R"({ "frames": ["sliced.png"], "burst": 1, "life": 9 })");
  // Each particle's quad is 20 points wide, round where it is.
  const auto particlesAtHalfAStep = [this] {
    std::vector<float> xs;
    // Takes the positions as they reach the renderer instead of searching for pixels. The first
    // corner is on the left, so half the width leads to the centre.
    canvas->renderer().watchQuads(
        [&xs](const Quad& quad) { xs.push_back(quad[0].position.x + 10); });
    draw(0.5f);
    // Must be unset before the return, as the callback refers to the local vector.
    canvas->renderer().watchQuads(nullptr);
    return xs;
  };
  for (const auto& [name, type, drawnAStepOn] :
       {Case{"free", Free, 100}, {"relative", Relative, 110}, {"grouped", Grouped, 115}}) {
    SCOPED_TRACE(name);
    Node* layer = add(Node::create());
    ParticleSystem* emitter = nullptr;
    // The emitter is captured by reference because it is created after the first call, which finds
    // it null and moves the layer alone.
    const auto moveAndStep = [layer, &emitter](float emitterMove) {
      layer->setPositionX(layer->getPositionX() + 20);
      if (emitter) emitter->setPositionX(emitter->getPositionX() + emitterMove);
      Director::get().step(FRAME);
    };
    moveAndStep(0);
    emitter = add(ParticleSystem::create(path), {60, 100}, layer);
    emitter->setPositionType(type);
    moveAndStep(0);
    // The layer went from 20 to 40 with the emitter at 60 in it, so the emitter went from 80 to
    // 100 and is drawn at 90. Its newborn particle must be drawn there too, whatever its type.
    EXPECT_EQ(emitter->toWorldAt(0.5f).tx, 90);
    EXPECT_THAT(particlesAtHalfAStep(), testing::ElementsAre(90));

    moveAndStep(10);
    // The emitter went from 100 to 130. The free particle stays at its birthplace, 100; the
    // relative one keeps its 60 in the layer, drawn at 50, which gives 110; the grouped one sits
    // on the emitter at 115.
    EXPECT_THAT(particlesAtHalfAStep(), testing::ElementsAre(drawnAStepOn));

    emitter->resetSystem();
    moveAndStep(10);
    // Half way from 130 to 160. A single entry shows that the reset also took the old particle
    // away.
    EXPECT_THAT(particlesAtHalfAStep(), testing::ElementsAre(145));
    layer->removeFromParent();
  }
}

TEST_F(DrawingTest, BetweenStepsALayerShownAgainDrawsWhatItHoldsWhereItIs) {
  Node* layer = add(Node::create());
  Node* block = add(shape({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, RED), {50, 50}, layer);
  layer->setVisible(false);
  stepFrames(2);
  // Moved while hidden, so no picture has shown the way from 50 to 90. Even a fraction of 0 must
  // not draw the block at its former place.
  block->setPosition(90, 50);
  layer->setVisible(true);
  stepFrames(1);

  draw(0);
  EXPECT_EQ(at(95, 55), RED);
  EXPECT_NE(at(55, 55), RED);
}

// A movement of 2.4 steps slides its bone 60 points.
TEST_F(DrawingTest, BetweenStepsBonesAreDrawnAsTheirMovementStoodAndBackRoundALoop) {
  add(Armature::load(folder.write("slide.ExportJson", R"({
        "bones": [ { "name": "block", "frame": "red.png" } ],
        "movements": { "slide": { "duration": 0.04, "tracks": {
          "block": [ { "t": 0, "move": [0, 0] }, { "t": 1, "move": [60, 0] } ] } } } })"),
                     "slide"),
      {50, 100});
  const auto leftmostRed = [this](float stepFraction) {
    draw(stepFraction);
    return leftmost(RED);
  };
  stepFrames(1);
  // There is no earlier pose to come from after the first step, so the fraction makes no
  // difference.
  EXPECT_EQ(leftmostRed(0.5f), leftmostRed(1));  // new on stage
  stepFrames(1);
  // One step is 60 / 2.4 = 25 points, and half a step back is 12.5.
  EXPECT_NEAR(leftmostRed(0.5f), leftmostRed(1) - 12.5, 1);
  stepFrames(1);  // past the end, and a quarter step back round it
  // Three steps are 1.25 laps, which puts the bone at 15. A quarter of the way from the second
  // step to the third is 2.25 steps, still in the first lap at 56.25, and so 41.25 further right.
  EXPECT_NEAR(leftmostRed(0.25f), leftmostRed(1) + 41.25, 1);
}

// A loop that is shorter than a step, or played fast, goes round more than once in a step: the
// pictures between show it as far on as its time is at that moment.
TEST_F(DrawingTest, BetweenStepsBonesGoRoundALoopAsOftenAsTheStepDid) {
  struct Case {
    std::string_view name;
    float duration;  // of a movement that slides its bone 60 points
    float speed;
    float drawnAtHalfAStep;  // points along, two steps in
  };
  const std::vector<Case> cases{
      // Two thirds of a lap after the first step, then a third; half a step between: a half.
      {"a loop of 0.6 steps", 0.01f, 1, 30},
      // A quarter of a lap, then a half; half a step between: seven eighths.
      {"a loop played 1.25 laps a step", 0.04f, 3, 52.5f},
  };
  for (const auto& [name, duration, speed, drawnAtHalfAStep] : cases) {
    SCOPED_TRACE(name);
    // Armatures are cached by name, so each duration needs a file name of its own. The doubled
    // braces are how fmt writes a single one.
    auto* armature = add(Armature::load(folder.write(fmt::format("loop{}.ExportJson", duration),
                                                     fmt::format(R"({{
          "bones": [ {{ "name": "block", "frame": "red.png" }} ],
          "movements": {{ "loop": {{ "duration": {}, "tracks": {{
            "block": [ {{ "t": 0, "move": [0, 0] }}, {{ "t": 1, "move": [60, 0] }} ] }} }} }} }})",
                                                                 duration)),
                                        "loop"),
                         {50, 100});
    armature->setSpeed(speed);
    draw();
    // Taken before the first step, with the bone at the start of its slide, so the distances below
    // need no knowledge of where the patch lies on it.
    const int atRest = leftmost(RED);
    stepFrames(2);
    draw(0.5f);
    EXPECT_NEAR(leftmost(RED), atRest + drawnAtHalfAStep, 1);
    armature->removeFromParent();
  }
}

// A movement of 1.5 steps, which does not loop, ends within the second.
TEST_F(DrawingTest, BetweenStepsBonesNeverStepBackAtTheEndOfAMovement) {
  add(Armature::load(folder.write("once.ExportJson", R"({
        "bones": [ { "name": "block", "frame": "red.png" } ],
        "movements": { "once": { "duration": 0.025, "loop": false, "tracks": {
          "block": [ { "t": 0, "move": [0, 0] }, { "t": 1, "move": [60, 0] } ] } } } })"),
                     "once"),
      {50, 100});
  stepFrames(1);
  draw();
  const int oneStepIn = leftmost(RED);
  stepFrames(1);
  draw();
  const int atTheEnd = leftmost(RED);
  // One step takes the bone 40 points along and the second holds it at the end, 60. Half way is
  // drawn at 50, between the two poses, and a fraction of 0 at 40.
  for (const auto& [fraction, drawn] :
       {std::pair{0.0f, oneStepIn}, {0.5f, (oneStepIn + atTheEnd) / 2}}) {
    draw(fraction);
    EXPECT_NEAR(leftmost(RED), drawn, 1) << fraction;
  }
}

TEST_F(DrawingTest, TileLayersFlipTilesAndDrawOnlyThoseInView) {
  const MapInfo map{
      .tileWidth = 20,
      .tileHeight = 20,
      .tilesets = {
          {.tileCount = 1, .tileWidth = 20, .tileHeight = 20, .columns = 1, .image = quarters}}};
  TileLayerInfo layer{.columns = 1000, .rows = 1, .cells = std::vector<uint32_t>(1000, 1)};
  layer.cells[501] |= TileLayerInfo::FLIPPED_HORIZONTALLY;
  layer.cells[502] |= TileLayerInfo::FLIPPED_VERTICALLY;
  layer.cells[503] |= TileLayerInfo::FLIPPED_DIAGONALLY | TileLayerInfo::FLIPPED_HORIZONTALLY;
  // Shifted by 500 tiles, so columns 500 to 509 fill the 200 points of the view and the other 990
  // must cost nothing.
  add(TileLayer::create(layer, map), {-500 * 20, 0});
  EXPECT_EQ(draw().quads, 10);
  EXPECT_THAT((std::array{at(5, 15), at(35, 15), at(45, 5), at(75, 15)}), Each(RED));
  // The diagonal and horizontal flips together are a quarter turn clockwise, which brings green to
  // the lower right. The horizontal flip alone would put red in the same corner, so this pixel
  // tells them apart.
  EXPECT_EQ(at(75, 5), GREEN);
}

// Each format in turn: cut short at many lengths, and with each stretch of bytes overwritten.
TEST_F(DrawingTest, ADamagedFileIsANamedErrorAndNeverACrash) {
  const std::string armature = R"({ "bones": [ { "name": "a", "frame": "red.png" } ], "movements":
    { "m": { "duration": 1, "tracks": { "a": [ { "t": 0, "turn": 5 } ] } } } })";
  const std::string emitter = R"({ "frames": ["red.png"], "rate": 90, "life": [1, 2] })";
  using Load = std::function<void(const std::string&)>;
  // Pairs the intact bytes of a format with what loads it. The loaders put nodes on the stage, so
  // a file that still loads is stepped and drawn as well.
  const std::vector<std::pair<std::string, Load>> formats{
      {readAsset(quarters),
       [&](auto& path) {
         add(Sprite::create(path), {50, 50});
       }},
      {std::string(SHEET), frames::addSheet},
      {armature, [&](auto& path) { add(Armature::load(path, "m")); }},
      {emitter, [&](auto& path) { add(ParticleSystem::create(path)); }}};

  static int serial = 0;  // armatures are cached by name, for the process
  for (const auto& [bytes, load] : formats) {
    // Starts with an empty file and stops with at least nine bytes missing, so that no cut file
    // could pass for a whole one.
    for (size_t cut = 0; cut + 8 < bytes.size(); cut += 7) {
      const LogCapture log;
      const std::string name = fmt::format("damaged{}.file", ++serial);
      load(folder.write(name, bytes.substr(0, cut)));
      EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr(name)));
      // Replaces three bytes by three and so keeps the length. The text is split because \xff9e
      // would be read as one longer escape. Such a file may fail or still load, so what counts
      // here is that stepping and drawing get through it.
      load(folder.write("garbled-" + name, std::string(bytes).replace(cut, 3,
                                                                      "\xff"
                                                                      "9e")));
      stepFrames(1);
      draw();
      // Clears the stage, so that the next damaged file is drawn on its own.
      scene->removeAllChildren();
    }
  }
}

}  // namespace
}  // namespace engine
