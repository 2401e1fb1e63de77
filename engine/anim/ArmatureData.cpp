/*
 * Turns an armature file into bones and movements, and works out a bone's pose at a moment of a
 * movement. Parsing goes from bones to movements, since tracks are matched to bones by name and
 * kept at the same index. Keys are sorted and checked here, once, and `Track::poseAt` relies on
 * that when it searches them for each pose.
 */
#include "engine/anim/ArmatureData.h"

#include <functional>

namespace engine {
namespace {

// --- Sampling ---

float mix(float from, float to, float share) {
  // The overloads share a name so that `sample` can treat numbers, vectors and colours alike.
  return from + (to - from) * share;
}

Vec2 mix(Vec2 from, Vec2 to, float share) {
  return from + (to - from) * share;
}

Color mix(Color from, Color to, float share) {
  return Color::mix(from, to, share);
}

template <class T>
auto firstKeyAfter(const std::vector<Key<T>>& keys, float time) {
  // A key at exactly `time` counts as reached. Of two keys at the same time the later one wins,
  // which makes a sudden jump possible.
  return std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
}

template <class T>
T sample(const std::vector<Key<T>>& keys, float time, bool loops, T withoutKeys) {
  if (keys.empty()) return withoutKeys;
  const auto after = firstKeyAfter(keys, time);
  const bool isEarly = after == keys.begin();
  const bool isLate = after == keys.end();
  // Outside its keys a track holds the nearest one, unless it loops and its last key lies before
  // 1, leaving a gap to bridge.
  if ((isEarly || isLate) && (!loops || keys.back().time >= 1)) {
    return isEarly ? keys.front().value : keys.back().value;
  }
  // Beyond its keys, a loop runs from the last one round to the first.
  const Key<T>& from = isEarly ? keys.back() : *(after - 1);
  const Key<T>& to = isLate ? keys.front() : *after;
  // Keys at 0.2 and 0.8 leave a gap of 0.4 round the end. At 0.9 it runs from 0.8 to 1.2, a share
  // of 0.25; at 0.1 it runs from -0.2 to 0.2, a share of 0.75.
  const float start = from.time - (isEarly ? 1 : 0);
  const float end = to.time + (isLate ? 1 : 0);
  return mix(from.value, to.value, eased(from.ease, (time - start) / (end - start)));
}

// Pictures cannot be mixed, so the last key reached holds. Before the first key the rest picture
// shows, even in a loop. The result points into the arguments and lives only as long as they do.
const FrameRef* frameAt(const std::vector<Key<FrameRef>>& keys, float time, const FrameRef& rest) {
  const auto after = firstKeyAfter(keys, time);
  return after == keys.begin() ? &rest : &(after - 1)->value;
}

// --- Parsing ---

Ease parseEase(const Json& owner, Ease fallback) {
  if (!owner.has("ease")) return fallback;
  return owner["ease"].choose<Ease>({{"linear", Ease::Linear},
                                     {"in", Ease::In},
                                     {"out", Ease::Out},
                                     {"inOut", Ease::InOut},
                                     {"back", Ease::Back},
                                     {"bounce", Ease::Bounce},
                                     {"hold", Ease::Hold}});
}

Vec2 parseScale(const Json& json) {
  // A single number scales both axes: 2 means {2, 2}.
  return json.isNumber() ? Vec2{1, 1} * json.as<float>() : json.as<Vec2>();
}

uint8_t toAlpha(float opacity) {
  return Color::channel(opacity * 255 + 0.5f);
}

// `place` is the JSON that an error is reported against.
int indexOfBone(const std::vector<Bone>& bones, const std::string& name, const Json& place) {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  if (found == bones.end()) place.fail("no bone \"" + name + "\" is listed before this");
  return static_cast<int>(found - bones.begin());
}

Bone parseBone(const Json& json, const std::vector<Bone>& earlier) {
  json.allowOnly(
      {"name", "parent", "at", "rotation", "scale", "opacity", "tint", "frame", "additive", "z"});
  // Opacity replaces any alpha that the tint itself carries.
  Bone bone{.name = json.get<std::string>("name"),
            .z = json.get("z", 0),
            .isAdditive = json.get("additive", false),
            .rest = {.position = json.get("at", Vec2()),
                     .rotation = json.get("rotation", 0.0f),
                     .tint = json.get("tint", WHITE).withAlpha(toAlpha(json.get("opacity", 1.0f)))},
            .frame = FrameRef(json.get("frame", std::string()))};
  // Parents and tracks refer to bones by name, so a name must be unique.
  if (std::ranges::count(earlier, bone.name, &Bone::name) > 0) json["name"].fail("is taken");
  if (json.has("scale")) bone.rest.scale = parseScale(json["scale"]);
  // Only earlier bones are searched, so a parent always has the lower index, as drawing requires.
  if (json.has("parent")) bone.parent = indexOfBone(earlier, json.get<std::string>("parent"), json);
  return bone;
}

void addKey(Track& track, const Json& json, Ease usualEase) {
  json.allowOnly({"t", "ease", "move", "turn", "scale", "opacity", "tint", "frame"});
  const float time = json.get<float>("t");
  if (time < 0 || time > 1) json["t"].fail("must lie between 0 and 1");
  const Ease ease = parseEase(json, usualEase);
  // One JSON key can set several properties; each goes to its own list, with the same time and
  // ease.
  const auto add = [&](auto& keys, std::string_view name, auto parse) {
    if (!json.has(name)) return;
    // Order is checked for each property by itself: a "turn" at 0.2 may follow a "move" at 0.8.
    // Equal times pass.
    if (!keys.empty() && time < keys.back().time) json["t"].fail("keys must be in order of time");
    keys.push_back({time, ease, std::invoke(parse, json[name])});
  };
  add(track.move, "move", &Json::as<Vec2>);
  add(track.turn, "turn", &Json::as<float>);
  add(track.scale, "scale", parseScale);
  add(track.opacity, "opacity", &Json::as<float>);
  add(track.tint, "tint", &Json::as<Color>);
  add(track.frame, "frame", [](const Json& name) { return FrameRef(name.as<std::string>()); });
}

Movement parseMovement(const std::string& name, const Json& json, const std::vector<Bone>& bones) {
  json.allowOnly({"duration", "loop", "blend", "ease", "tracks"});
  // Every bone gets a track here; one that the file does not mention stays empty and keeps the
  // bone at rest.
  Movement movement{.name = name,
                    .duration = json.get<float>("duration"),
                    .blend = json.get("blend", 0.0f),
                    .loops = json.get("loop", true),
                    .tracks = std::vector<Track>(bones.size())};
  // Playing divides the time by the duration.
  if (movement.duration <= 0) json["duration"].fail("must be above 0");
  if (!json.has("tracks")) return movement;
  const Ease usualEase = parseEase(json, Ease::Linear);
  for (const auto& [bone, track] : json["tracks"].members()) {
    movement.tracks[indexOfBone(bones, bone, track)] = Track::parse(track, usualEase);
  }
  return movement;
}

}  // namespace

const SpriteFrame* FrameRef::get() const {
  // A frame once found is kept; as long as none is, each call looks again.
  if (!_frame && !_name.empty()) _frame = frames::namedOrFile(_name);
  return _frame;
}

Track Track::parse(const Json& json, Ease usualEase) {
  Track track;
  // A track is either a plain list of keys or an object that adds a phase and cycles to them.
  if (json.isObject()) {
    json.allowOnly({"keys", "phase", "cycles"});
    track.phase = json.get("phase", 0.0f);
    track.cycles = json.get("cycles", 1.0f);
  }
  for (const Json& key : (json.isObject() ? json["keys"] : json).elements()) {
    addKey(track, key, usualEase);
  }
  return track;
}

BonePose Track::poseAt(const Bone& bone, float progress, bool loops) const {
  float time = progress * cycles + phase;
  // With 2 cycles and a phase of 0.25, progress 0.5 gives 1.25, which wraps to 0.25. Exactly 1 is
  // left alone, so that a finished movement holds its last key instead of returning to the first.
  if (time < 0 || time > 1) time -= std::floor(time);

  const BonePose& rest = bone.rest;
  // Scale keys multiply the rest scale, while moves and turns are added to the rest pose; their
  // defaults of 1 and 0 change nothing. Tint and opacity keys replace the rest values.
  const Vec2 stretch = sample(scale, time, loops, {1, 1});
  // Alpha comes from the opacity keys or the rest pose, never from a tint key.
  const uint8_t alpha = toAlpha(sample(opacity, time, loops, rest.tint.a / 255.0f));
  return {.position = rest.position + sample(move, time, loops, {}),
          .rotation = rest.rotation + sample(turn, time, loops, 0.0f),
          .scale = {rest.scale.x * stretch.x, rest.scale.y * stretch.y},
          .tint = sample(tint, time, loops, rest.tint).withAlpha(alpha),
          .frame = frameAt(frame, time, bone.frame)};
}

ArmatureData ArmatureData::parse(const Json& json) {
  json.allowOnly({"sheets", "bones", "movements"});
  ArmatureData data;
  for (const Json& sheet : json.list("sheets")) data.sheets.push_back(sheet.as<std::string>());
  // Each bone is parsed against those already added, so it can only name an earlier one as its
  // parent.
  for (const Json& bone : json["bones"].elements()) data.addBone(parseBone(bone, data.bones));
  for (const auto& [name, movement] : json["movements"].members()) {
    data.movements.emplace(name, parseMovement(name, movement, data.bones));
  }
  return data;
}

void ArmatureData::addBone(Bone bone) {
  const auto zOf = [this](size_t index) { return bones[index].z; };
  // Depths 0, 0, 5 and a new 0 give the order 0, 1, 3, 2: at equal depth the newcomer is drawn
  // later, on top. The size is taken before the bone is added, and so is its index.
  drawOrder.insert(std::ranges::upper_bound(drawOrder, bone.z, {}, zOf), bones.size());
  bones.push_back(std::move(bone));
  // Keeps one track for each bone in every movement, since poses look tracks up by bone index.
  // While a file is parsed there are no movements yet.
  for (auto& [name, movement] : movements) movement.tracks.emplace_back();
}

}  // namespace engine
