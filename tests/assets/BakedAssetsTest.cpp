// Every file of the build goes through the loader that the game uses for it, and is drawn or
// played. The loaders log what is wrong, which fails the test.

#include "tests/assets/BakedAssets.h"

#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/base/Json.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/tilemap/TileLayer.h"
#include "engine/ui/LayoutLoader.h"
#include "tests/support/Environment.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

TEST(BakedAssetsTest, EveryPictureDecodesAndShowsSomething) {
  const auto canvas = Canvas::openOffscreen(16, 16);
  for (const std::string& path : bakedAssets({".png", ".jpg"})) {
    EXPECT_GT(Texture::load(path)->visibleArea().width, 0) << path;
    Texture::purge();
  }
}

TEST(BakedAssetsTest, EveryFrameLiesInsideItsTexture) {
  for (const std::string& path : bakedAssets({".plist"})) {
    // The files passed over here are those that EveryEmitterEmits plays.
    if (!isSheet(path)) continue;
    frames::addSheet(path);
    for (const auto& member : Json::load(path)["frames"].members()) {
      const SpriteFrame& frame = *frames::named(member.first);
      // A frame may touch the edge: in a texture 64 wide, x 48 with width 16 passes, and x 49 does
      // not.
      EXPECT_LE(frame.area.x + frame.area.width, frame.texture->width()) << frame.name;
      EXPECT_LE(frame.area.y + frame.area.height, frame.texture->height()) << frame.name;
    }
  }
}

TEST(BakedAssetsTest, EverySoundDecodes) {
  // SDL's dummy driver needs no sound device. It must be chosen before the audio opens.
  const EnvironmentVariable noSound("SDL_AUDIODRIVER", "dummy");
  ASSERT_TRUE(audio::open());
  for (const std::string& path : bakedAssets({".ogg", ".mp3"})) audio::preloadEffect(path);
  audio::close();
}

TEST(BakedAssetsTest, EveryShaderLinks) {
  const auto canvas = Canvas::openOffscreen(16, 16);
  for (const std::string& fragment : bakedAssets({".fsh"})) {
    // A fragment shader is paired with the vertex shader of the same name: a/glow.fsh goes with
    // a/glow.vsh.
    const std::string vertex = fragment.substr(0, fragment.rfind('.')) + ".vsh";
    const Handle<ShaderProgram> program = ShaderProgram::createWithFiles(vertex, fragment);
    EXPECT_TRUE(program->use({16, 16})) << fragment;
  }
}

TEST(BakedAssetsTest, NoKindOfFileIsLeftOut) {
  // Both lists are sorted, so they differ only when a file has an extension that is not named
  // here. A new kind of asset fails this test until it is added.
  EXPECT_EQ(bakedAssets(), bakedAssets({".png", ".jpg", ".plist", ".ogg", ".mp3", ".fsh", ".vsh",
                                        ".json", ".csb", ".ExportJson", ".tmx", ".tsx"}));
}

// Draws on a tiny canvas: what counts is that every picture is looked up, not the pixels.
struct BakedNodesTest : StageTest {
  static constexpr int WIDTH = 64;
  static constexpr int HEIGHT = 36;

  BakedNodesTest() { director.setDesignResolution({1280, 720}); }

  // Empties the scene first, so that the nodes of earlier files are not stepped and drawn again
  // with this one.
  template <class T>
  T* showAlone(T* node) {
    scene->removeAllChildren();
    scene->addChild(node);
    return node;
  }

  void stepAndDraw(float seconds) {
    director.step(seconds);
    director.draw(canvas->renderer(), WIDTH, HEIGHT);
  }

  std::unique_ptr<Canvas> canvas = Canvas::openOffscreen(WIDTH, HEIGHT);
};

// Goes down the whole tree, since a child made visible under a hidden parent would still not be
// drawn.
void reveal(Node& node) {
  node.setVisible(true);
  for (Node* child : node.getChildren()) reveal(*child);
}

TEST_F(BakedNodesTest, EveryLayoutIsDrawnWithItsHiddenWidgets) {
  for (const std::string& path : bakedAssets({".json", ".csb"})) {
    SCOPED_TRACE(path);
    reveal(*showAlone(ui::loadLayout(path)));
    stepAndDraw(FRAME);
  }
}

TEST_F(BakedNodesTest, EveryMovementPlaysToItsEnd) {
  constexpr int POSES = 8;
  for (const std::string& path : bakedAssets({".ExportJson"})) {
    Armature* armature = showAlone(Armature::load(path));
    // Without movements the loop below would pass without having played anything.
    EXPECT_FALSE(armature->data().movements.empty()) << path;
    for (const auto& [name, movement] : armature->data().movements) {
      SCOPED_TRACE(path + ": " + name);
      armature->play(name, /*loop=*/false);
      // Makes speed times FRAME an eighth of the movement, so long and short ones take equally
      // many steps. A duration of 2 advances by 0.25 a step.
      armature->setSpeed(movement.duration / POSES / FRAME);
      // Runs nine steps, one more than the movement needs, so that rounding cannot leave it just
      // short of its end.
      for (int pose = 0; pose <= POSES; ++pose) stepAndDraw(FRAME);
      EXPECT_FALSE(armature->isPlaying());
    }
  }
}

TEST_F(BakedNodesTest, EveryEmitterEmits) {
  for (const std::string& path : bakedAssets({".plist"})) {
    if (isSheet(path)) continue;
    SCOPED_TRACE(path);
    const ParticleSystem* emitter = showAlone(ParticleSystem::create(path));
    // An emitter with a low rate may need several frames for its first particle; the wait ends as
    // soon as there is one, and after 60 frames at the latest.
    for (int i = 0; i < 60 && emitter->particleCount() == 0; ++i) stepFrames(1);
    EXPECT_GT(emitter->particleCount(), 0u);
    stepAndDraw(FRAME);
  }
}

TEST_F(BakedNodesTest, EveryMapHasTheTilesThatItLays) {
  for (const std::string& path : bakedAssets({".tmx"})) {
    SCOPED_TRACE(path);
    const MapInfo map = MapInfo::load(path);
    for (const TileLayerInfo& layer : map.layers) {
      EXPECT_TRUE(std::ranges::all_of(layer.cells, [&](uint32_t cell) {
        // Cell 0 is an empty place and needs no tileset. In the others the mask takes off the
        // flags, such as flipping, that the map format keeps in the same number as the tile's id.
        return cell == 0 || map.tilesetOf(cell & TileLayerInfo::GID_MASK);
      }));
      showAlone(TileLayer::create(layer, map));
      stepAndDraw(FRAME);
    }
  }
}

}  // namespace
}  // namespace engine
