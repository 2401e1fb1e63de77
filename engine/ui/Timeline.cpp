/*
 * Plays key frames on widgets found by name. Call play first: it sets the range and the current
 * frame, and without it the action ends at its first step. startWithTarget then records each
 * widget's pose as the base for its track, without rewinding, and step advances the frame and
 * applies the poses.
 */
#include "engine/ui/Timeline.h"

#include "engine/base/Log.h"

namespace engine::ui {

Timeline* Timeline::load(std::string_view layoutPath) {
  try {
    return make<Timeline>(Json::load(layoutPath)["timeline"]);
  } catch (const FormatError& error) {
    engineLog.error("{}", error.what());
    return make<Timeline>();
  }
}

Timeline::Timeline(const Json& timeline) : _frameCount(timeline.get<int>("frames")) {
  timeline.allowOnly({"frames", "tracks"});
  // show divides by the frame count, so zero must not pass.
  if (_frameCount < 1) timeline["frames"].fail("must be above 0");
  for (const auto& [name, track] : timeline["tracks"].members()) {
    _parts.push_back({name, Track::parse(track, Ease::Linear)});
  }
}

void Timeline::play(int startFrame, int endFrame, bool loop) {
  _frame = _start = std::clamp<float>(startFrame, 0, _frameCount);
  _end = std::clamp<float>(endFrame, _start, _frameCount);
  // An empty range never loops, as the remainder in step would divide by zero.
  _loops = loop && _end > _start;
}

void Timeline::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  for (Part& part : _parts) {
    const Node* widget = target->findByName(part.name);
    if (!widget) {
      engineLog.error("a timeline moves \"{}\", which is not there", part.name);
      continue;
    }
    // Opacity travels as the tint's alpha; show splits the two again.
    part.rest.rest = {widget->getPosition(), widget->getRotation(), widget->getScaleXY(),
                      widget->getColor().withAlpha(widget->getOpacity())};
  }
}

float Timeline::step(float dt) {
  _frame += dt * FRAMES_PER_SECOND;
  if (_frame >= _end) {
    // Overshoot carries over: looping from 10 to 40, frame 43 becomes 13. Without a loop it stops
    // exactly on the end, which is still shown below.
    _frame = _loops ? _start + std::fmod(_frame - _start, _end - _start) : _end;
    if (!_loops) finish();
  }
  for (const Part& part : _parts) show(part);
  return 0;
}

void Timeline::show(const Part& part) const {
  // Looked up at every step, so a widget that has left the tree is skipped.
  Node* widget = getTarget()->findByName(part.name);
  if (!widget) return;
  const BonePose pose = part.track.poseAt(part.rest, _frame / _frameCount, /*loops=*/false);
  widget->setPosition(pose.position);
  widget->setRotation(pose.rotation);
  widget->setScale(pose.scale.x, pose.scale.y);
  widget->setColor(pose.tint);
  widget->setOpacity(pose.tint.a);
}

}  // namespace engine::ui
