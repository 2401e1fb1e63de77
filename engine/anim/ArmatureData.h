#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Easing.h"
#include "engine/base/Json.h"
#include "engine/gfx/SpriteFrame.h"

namespace engine {

// A picture by its name, looked up when it is first drawn.
class FrameRef {
 public:
  FrameRef() = default;
  explicit FrameRef(std::string name) : _name(std::move(name)) {}

  // Null for the empty name.
  const SpriteFrame* get() const;

 private:
  std::string _name;
  mutable const SpriteFrame* _frame = nullptr;
};

// A bone's state, relative to its parent.
struct BonePose {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  Color tint;
  const FrameRef* frame = nullptr;
};

struct Bone {
  static constexpr int NO_PARENT = -1;

  std::string name;
  int parent = NO_PARENT;  // an index below the bone's own
  int z = 0;
  bool isAdditive = false;
  BonePose rest;
  FrameRef frame;
};

template <class T>
struct Key {
  float time = 0;  // 0 to 1
  Ease ease = Ease::Linear;
  T value;
};

// What one movement does to one bone. Each list of keys is in order of time.
struct Track {
  float phase = 0;
  float cycles = 1;
  std::vector<Key<Vec2>> move;
  std::vector<Key<float>> turn;
  std::vector<Key<Vec2>> scale;
  std::vector<Key<float>> opacity;
  std::vector<Key<Color>> tint;
  std::vector<Key<FrameRef>> frame;

  static Track parse(const Json& json, Ease usualEase);

  BonePose poseAt(const Bone& bone, float progress, bool loops) const;
};

struct Movement {
  std::string name;
  float duration = 0;
  float blend = 0;
  bool loops = true;
  std::vector<Track> tracks;  // one for each bone
};

// The content of an armature file, shared by all armatures made from it.
struct ArmatureData {
  std::vector<std::string> sheets;
  std::vector<Bone> bones;
  std::vector<size_t> drawOrder;
  std::map<std::string, Movement, std::less<>> movements;

  // Loads nothing else. Throws a `FormatError`.
  static ArmatureData parse(const Json& json);

  // No movement moves it, other than through its parent.
  void addBone(Bone bone);
};

}  // namespace engine
