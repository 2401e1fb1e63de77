/*
 * Plays and draws jointed figures whose parsed files are cached by name and shared. `play` picks a
 * movement and keeps the pose on show for blending, `animate` advances the time and reports loops
 * and endings, and `draw` has `pose` work out every bone at the time to show before it draws them
 * by depth. The current movement is a pointer into the shared data, so the two must change
 * together.
 */
#include "engine/anim/Armature.h"

#include <cmath>

#include "engine/anim/Descriptor.h"
#include "engine/base/Background.h"
#include "engine/base/Cache.h"
#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

Cache<std::shared_ptr<const ArmatureData>> armatures;

// More than a picture between steps could show, and few enough to count.
constexpr float MOST_LAPS = 1 << 20;

// An armature is named after its file.
std::string_view nameIn(std::string_view path) {
  // "ui/hero.json" gives "hero". Without a slash, `rfind` gives npos, and npos + 1 is 0, so
  // nothing is cut off.
  path.remove_prefix(path.rfind('/') + 1);
  return path.substr(0, path.rfind('.'));
}

// From 350 to 10 degrees the turn is 20, not -340: a share of 0 gives -10, a half gives 0 and 1
// gives 10. The frame is not blended; it is that of `to` from the start.
BonePose blended(const BonePose& from, BonePose to, float share) {
  const float turn = std::remainder(to.rotation - from.rotation, 360.0f);  // the short way round
  to.position = from.position + (to.position - from.position) * share;
  to.rotation -= turn * (1 - share);
  to.scale = from.scale + (to.scale - from.scale) * share;
  to.tint = Color::mix(from.tint, to.tint, share);
  return to;
}

}  // namespace

void Armature::addFile(std::string_view path) {
  cached(armatures, nameIn(path), [path] { return loadDescriptor<ArmatureData>(path); });
}

void Armature::addFileInBackground(std::string path, std::function<void()> done) {
  // Carries the result from the background function to the one that follows it. Sheets and cache
  // are left to the second, on the main thread.
  const auto parsed = std::make_shared<Parsed<ArmatureData>>();
  background::run([path, parsed] { *parsed = parseDescriptor<ArmatureData>(path); },
                  [path, parsed, done = std::move(done)] {
                    cached(armatures, nameIn(path), [&] { return withSheets(*parsed); });
                    done();
                  });
}

void Armature::removeAllFiles() {
  armatures.clear();
}

bool Armature::exists(std::string_view name) {
  return armatures.contains(name);
}

Armature* Armature::create(std::string_view name) {
  const auto found = armatures.find(name);
  if (found == armatures.end()) engineLog.error("the armature \"{}\" has not been loaded", name);
  // Empty data stands in for an unknown name, so the caller still gets a node to place and play.
  return make<Armature>(found != armatures.end() ? found->second
                                                 : std::make_shared<const ArmatureData>());
}

Armature* Armature::load(std::string_view path, std::string_view movement) {
  addFile(path);
  Armature* armature = create(nameIn(path));
  if (!movement.empty()) armature->play(movement);
  return armature;
}

Armature::Armature(std::shared_ptr<const ArmatureData> data) : _data(std::move(data)) {
  setCascading(true);
}

void Armature::play(std::string_view movement, Manner manner) {
  const auto found = _data->movements.find(movement);
  if (found == _data->movements.end()) {
    // Without bones, its file has been reported already.
    if (!_data->bones.empty()) engineLog.error("an armature has no movement \"{}\"", movement);
    // Whatever was playing goes on undisturbed.
    return;
  }
  const float blend = manner.blend.value_or(found->second.blend);
  // Gathered before any member changes, because `poseOf` reads the old movement, time and blend.
  // It also reads `_blendFrom`, hence the separate list: a blend cut short by a new movement goes
  // on from the mixed pose.
  std::vector<BonePose> shown;
  if (_movement && blend > 0) {
    for (size_t bone = 0; bone < _data->bones.size(); ++bone) {
      shown.push_back(poseOf(bone, _played.now().time));
    }
  }
  _blendFrom = std::move(shown);
  _movement = &found->second;
  _blend = blend;
  _played.reset({});
  _loops = manner.loop.value_or(_movement->loops);
  _isPlaying = true;
  setAnimated(true);
  // Told last, when the new state is complete, so the listener may itself play another movement.
  tell(Event::Start);
}

void Armature::playByIndex(size_t index, Manner manner) {
  if (index >= _data->movements.size()) {
    return engineLog.error("an armature has no movement number {}", index);
  }
  play(std::next(_data->movements.begin(), index)->first, manner);
}

void Armature::stop() {
  _isPlaying = false;
  setAnimated(false);
}

void Armature::addBone(Bone bone, std::string_view parentName) {
  const auto parent = std::ranges::find(_data->bones, parentName, &Bone::name);
  if (parent == _data->bones.end()) {
    return engineLog.error("an armature has no bone \"{}\"", parentName);
  }
  bone.parent = static_cast<int>(parent - _data->bones.begin());
  // The data may be shared with other armatures, so the bone goes into a copy. It is added at the
  // end, which leaves the indices of the other bones as they were.
  const auto own = std::make_shared<ArmatureData>(*_data);
  own->addBone(std::move(bone));
  // Must come before `_data` is replaced: the old data may be freed then, and the movement with
  // its name lies in it.
  if (_movement) _movement = &own->movements.at(_movement->name);
  // The kept poses number one for each old bone, so the new bone's index would run past them.
  _blendFrom.clear();
  _data = own;
}

void Armature::tell(Event event) {
  // A copy of the listener is called, so that it can be replaced while it runs. The name is copied
  // too, and outlasts a change of movement.
  if (const Listener listener = _listener) listener(this, event, std::string(_movement->name));
}

std::string_view Armature::currentMovement() const {
  return _isPlaying ? std::string_view(_movement->name) : std::string_view();
}

// Needs a movement; `play` switches animation on only once it has one.
void Armature::animate(float dt) {
  Played& played = _played.change();
  float& time = played.time;
  time += dt * _speed;
  // A blend ends with the first lap at the latest. Otherwise the time, back near 0 after a loop,
  // would start it over.
  if (time >= std::min(_blend, _movement->duration)) _blendFrom.clear();
  if (time < _movement->duration) return;
  if (_loops) {
    // A long step can pass several laps: 1.2 seconds of a 0.5 second loop add 2 laps and leave
    // 0.2, with a single event. The cap keeps the conversion to an integer within range.
    played.laps += static_cast<std::uint32_t>(std::min(time / _movement->duration, MOST_LAPS));
    time = std::fmod(time, _movement->duration);
    return tell(Event::LoopComplete);
  }
  time = _movement->duration;
  // Stopped before the listener is told, or a movement that it starts in reply would be halted at
  // once.
  stop();
  if (_removesWhenDone) removeFromParent();
  tell(Event::Complete);
}

BonePose Armature::poseOf(size_t index, float time) const {
  // Having no keys, this track yields the bone's rest pose.
  static const Track AT_REST;
  const Bone& bone = _data->bones[index];
  if (!_movement) return AT_REST.poseAt(bone, 0, false);
  const BonePose pose =
      _movement->tracks[index].poseAt(bone, time / _movement->duration, _movement->loops);
  // `_blendFrom` is filled only when the blend is above 0, so this never divides by zero.
  return _blendFrom.empty() ? pose : blended(_blendFrom[index], pose, time / _blend);
}

// The time of the movement in a picture that may lie in the last step: between the times before and
// after it, forward round a loop's end as many laps as the step went, but not before the movement
// began, nor before the armature came into view.
float Armature::shownTime(float stepFraction) const {
  const Played& now = _played.now();
  if (!(stepFraction < 1) || !_movement || isNewInLastStep()) return now.time;
  const Played& before = _played.before();
  const float fraction = std::max(stepFraction, 0.0f);
  if (now.laps == before.laps) return std::lerp(before.time, now.time, fraction);
  const float laps = static_cast<float>(now.laps - before.laps);
  // With a duration of 1, going from 0.9 to 0.2 one lap on is run as 0.9 to 1.2; halfway is 1.05,
  // shown as 0.05. Mixing 0.9 and 0.2 directly would play backwards.
  const float time = std::lerp(before.time, now.time + laps * _movement->duration, fraction);
  return std::fmod(time, _movement->duration);
}

struct Armature::Posed {
  Brush brush;
  const SpriteFrame* frame;
};

// Each bone's brush and frame, in the order of the bones. The list is reused, for its capacity.
const std::vector<Armature::Posed>& Armature::pose(const Brush& brush) const {
  // One list serves all armatures, so a result holds only until the next call.
  static std::vector<Posed> posed;
  posed.clear();
  const float time = shownTime(brush.stepFraction);
  for (const Bone& bone : _data->bones) {
    const BonePose pose = poseOf(posed.size(), time);
    // A parent's index is below the bone's own, so its brush is already in the list. Transform and
    // tint are inherited through it, additive blending is not.
    const Brush parent = bone.parent == Bone::NO_PARENT ? brush : posed[bone.parent].brush;
    const Affine placement = Affine::placement(pose.position, pose.rotation, pose.scale);
    const Blend blend = bone.isAdditive ? Blend::Additive : Blend::Normal;
    posed.push_back(
        {{parent.transform * placement, parent.tint * pose.tint, blend}, pose.frame->get()});
  }
  return posed;
}

void Armature::draw(Renderer& renderer, const Brush& brush) {
  const std::vector<Posed>& posed = pose(brush);
  for (const size_t index : _data->drawOrder) {
    // Copies, so the shift below stays out of the list. That shift brings the frame's pivot onto
    // the bone's origin.
    auto [boneBrush, frame] = posed[index];
    // A bone without a picture still carries its children.
    if (!frame) continue;
    boneBrush.transform = boneBrush.transform * Affine::translation(-frame->pivot);
    renderer.drawFrame(*frame, boneBrush);
  }
}

}  // namespace engine
