#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

// A jointed figure that plays named movements, drawn around its position. It shows its rest pose
// until a movement is played, and moves whenever it is on stage and not paused.
class Armature : public Node {
 public:
  static constexpr float FRAMES_PER_SECOND = 60;

  enum class Event { Start, LoopComplete, Complete };
  using Listener = std::function<void(Armature*, Event, const std::string& movement)>;

  // What to do otherwise than the movement was authored.
  struct Manner {
    std::optional<bool> loop;
    std::optional<float> blend;  // seconds
  };

  // Adds an export file and its sheets to the armature cache; quickly, when it is already there.
  static void addFile(std::string_view path);

  // Reads the file in the background, then calls `done` on the main thread.
  static void addFileInBackground(std::string path, std::function<void()> done);

  // Armatures that were made from the files live on.
  static void removeAllFiles();

  static bool exists(std::string_view name);

  // An armature from the cache. An unknown name logs an error and gives one that draws nothing.
  static Armature* create(std::string_view name);

  // Adds the file, creates the armature that it holds, and plays the movement if one is named.
  static Armature* load(std::string_view path, std::string_view movement = {});

  explicit Armature(std::shared_ptr<const ArmatureData> data);

  // From its start, looping or not as it was authored. An unknown movement logs an error.
  void play(std::string_view movement, Manner manner = {});
  void play(std::string_view movement, bool loop) { play(movement, Manner{.loop = loop}); }

  // Movements are numbered in the order of their names.
  void playByIndex(size_t index, Manner manner = {});

  // Holds the present pose.
  void stop();

  float getSpeed() const { return _speed; }
  void setSpeed(float factor) { _speed = std::max(factor, 0.0f); }
  int currentFrame() const { return static_cast<int>(_played.now().time * FRAMES_PER_SECOND); }

  void setListener(Listener listener) { _listener = std::move(listener); }

  // To this armature alone. An unknown parent logs an error.
  void addBone(Bone bone, std::string_view parentName);

  // The armature leaves its parent when a movement that does not loop has ended.
  void removeWhenDone() { _removesWhenDone = true; }

  // False before the first movement and after one that does not loop has ended.
  bool isPlaying() const { return _isPlaying; }

  // The name of the movement that is playing; empty when none is.
  std::string_view currentMovement() const;

  const ArmatureData& data() const { return *_data; }

 protected:
  void animate(float dt) override;
  void draw(Renderer& renderer, const Brush& brush) override;

 private:
  struct Posed;

  // How far a movement has played: a picture between steps may lie more than one lap round a loop.
  struct Played {
    float time = 0;
    std::uint32_t laps = 0;  // round and round: only the laps of a step count
  };

  void tell(Event event);
  BonePose poseOf(size_t bone, float time) const;
  float shownTime(float stepFraction) const;
  const std::vector<Posed>& pose(const Brush& brush) const;

  std::shared_ptr<const ArmatureData> _data;
  const Movement* _movement = nullptr;
  std::vector<BonePose> _blendFrom;
  Listener _listener;
  float _blend = 0;
  Stepped<Played> _played;
  float _speed = 1;
  bool _loops = false;
  bool _isPlaying = false;
  bool _removesWhenDone = false;
};

}  // namespace engine
