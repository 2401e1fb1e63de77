#pragma once

#include <string>
#include <vector>

#include "engine/anim/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine::ui {

// The key frames of a layout file, as an action to run on that layout's root. It moves, turns,
// scales and fades the named widgets from where they stood when it began.
class Timeline : public Action {
 public:
  static constexpr float FRAMES_PER_SECOND = 60;

  // A bad file, or one without a timeline, logs an error and gives one that moves nothing.
  static Timeline* load(std::string_view layoutPath);

  // Throws a `FormatError`.
  explicit Timeline(const Json& timeline);
  Timeline() = default;

  void play(int startFrame, int endFrame, bool loop);

  void startWithTarget(Node* target) override;
  float step(float dt) override;

 private:
  struct Part {
    std::string name;
    Track track;
    Bone rest;
  };

  void show(const Part& part) const;

  std::vector<Part> _parts;
  float _frameCount = 1;
  float _start = 0;
  float _end = 0;
  float _frame = 0;
  bool _loops = false;
};

}  // namespace engine::ui
