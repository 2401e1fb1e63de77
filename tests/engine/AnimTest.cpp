/*
 * Plays small armatures and emitters written as JSON into a temporary folder and checks their
 * poses, their lifetime on the stage and the errors for unknown names. The fixture writes the
 * armature file, the tests load it, put nodes into the scene and let time pass in steps. Handles
 * keep a node alive after it has left the stage, so its state can still be read.
 */
#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Random.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The arm rests at 10 degrees and turn is added to that. Key times are fractions of the duration,
// and the first key eases in towards the second.
constexpr std::string_view WAVER = R"({
  "bones": [ { "name": "body" }, { "name": "arm", "parent": "body", "rotation": 10 } ],
  "movements": {
    "wave": { "duration": 1, "tracks": {
      "arm": [ { "t": 0.25, "turn": 0, "ease": "in" }, { "t": 0.75, "turn": 40 } ] } },
    "bow": { "duration": 0.5, "loop": false, "tracks": {
      "body": [ { "t": 0, "opacity": 1 }, { "t": 1, "opacity": 0 } ] } } } })";

struct AnimTest : StageTest {
  TempFolder folder;
  std::string waver = folder.write("waver.ExportJson", WAVER);

  // The settings are spliced into an open JSON object, so they are passed as bare members without
  // braces.
  ParticleSystem* addEmitter(const std::string& settings) {
    const std::string json = R"({ "frames": [""], )" + settings + "}";
    ParticleSystem* emitter = ParticleSystem::create(folder.write("emitter.plist", json));
    scene->addChild(emitter);
    return emitter;
  }
};

TEST_F(AnimTest, KeysAreEasedAndALoopLeadsBackToItsFirst) {
  const ArmatureData& data = Armature::load(waver)->data();
  // Tracks stand in the order of the bones, so the arm is at 1 although the movement names no
  // other bone.
  const Track& arm = data.movements.at("wave").tracks[1];
  // Easing in makes half way a quarter of the turn: 10 + 40 / 4 = 20. In a loop the last key leads
  // to the first over 0.25 + 0.25 of the duration, so 0.875 is a quarter of the way back, 10 + 30
  // = 40. Without a loop the end keys hold.
  for (const auto& [progress, loops, rotation] : {std::tuple{0.25f, true, 10.0f},
                                                  {0.5f, true, 20.0f},
                                                  {0.875f, true, 40.0f},
                                                  {0.0f, true, 30.0f},
                                                  {0.0f, false, 10.0f},
                                                  {1.0f, false, 50.0f}}) {
    EXPECT_FLOAT_EQ(arm.poseAt(data.bones[1], progress, loops).rotation, rotation) << progress;
  }
}

TEST_F(AnimTest, AMovementPlaysOnAfterCleanUpAndEndsUnlessItLoops) {
  const Handle<Armature> armature = Armature::load(waver);
  EXPECT_FALSE(armature->isPlaying());
  armature->play("wave");
  scene->addChild(armature);
  stepSeconds(3);
  EXPECT_EQ(armature->currentMovement(), "wave");

  armature->play("bow");
  armature->removeWhenDone();
  // Leaving the stage and coming back must not stop the movement or count as its end.
  armature->removeFromParent();
  scene->addChild(armature);
  stepSeconds(0.4f);
  EXPECT_TRUE(armature->isPlaying());
  stepSeconds(0.2f);
  EXPECT_EQ(armature->currentMovement(), "");
  EXPECT_EQ(armature->getParent(), nullptr);
}

TEST_F(AnimTest, UnknownNamesAreNamedErrors) {
  const LogCapture log;
  Armature::load(waver, "dance");
  Armature::create("nobody");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("dance"), HasSubstr("nobody")));
}

TEST_F(AnimTest, AnEmitterKeepsItsRateEndsAndLeavesPlayAlone) {
  seedRandom(1);
  // The first number for this seed. It must still come first at the end, which holds only if the
  // emitter drew its random speeds from elsewhere.
  const int32_t expected = randomBits();
  seedRandom(1);
  const Handle<ParticleSystem> emitter =
      addEmitter(R"("rate": 30, "burst": 5, "duration": 1, "life": 2, "speed": [1, 9])");
  emitter->removeWhenDone();
  stepSeconds(1.5f);
  // 5 at once and 30 over one second; none has lived its 2 seconds yet. The last dies at 3
  // seconds, before the check at 3.5.
  EXPECT_NEAR(emitter->particleCount(), 35, 1);
  EXPECT_FALSE(emitter->isEmitting());
  stepSeconds(2);
  EXPECT_EQ(emitter->getParent(), nullptr);
  EXPECT_EQ(randomBits(), expected);
}

}  // namespace
