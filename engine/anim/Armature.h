#pragma once

#include <functional>
#include <memory>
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
  // Adds an export file and its sheets to the armature cache; quickly, when it is already there.
  static void addFile(std::string_view path);

  // Armatures that were made from the file live on.
  static void removeFile(std::string_view path);

  // An armature from the cache. An unknown name logs an error and gives one that draws nothing.
  static Armature* create(std::string_view name);

  // Adds the file, creates the armature that it holds, and plays the movement if one is named.
  static Armature* load(std::string_view path, std::string_view movement = {});

  explicit Armature(std::shared_ptr<const ArmatureData> data);

  // From its start, looping or not as it was authored. An unknown movement logs an error.
  void play(std::string_view movement);
  void play(std::string_view movement, bool loop);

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
  BonePose poseOf(size_t bone) const;

  std::shared_ptr<const ArmatureData> _data;
  const Movement* _movement = nullptr;
  std::vector<BonePose> _blendFrom;
  float _time = 0;
  bool _loops = false;
  bool _isPlaying = false;
  bool _removesWhenDone = false;
};

}  // namespace engine
