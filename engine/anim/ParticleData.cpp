/*
 * Builds a `ParticleData` out of the JSON of a particle file. `parse` first names the keys it
 * accepts, then hands the same JSON to three helpers, which fill the emission, motion and look
 * fields in turn. Keys that are left out fall back to defaults, so the helpers only complain about
 * values that later steps of an emitter could not work with.
 */
#include "engine/anim/ParticleData.h"

namespace engine {
namespace {

using Range = ParticleData::Range;

constexpr float LONGEST_WARMUP = 60;

// A bare number gives a range without width, so 5 becomes 5 to 5, while a pair gives its two ends
// as written. The ends are not sorted: `least` may be the greater one.
Range rangeOf(const Json& owner, std::string_view key, float fallback = 0) {
  const std::optional<Json> json = owner.find(key);
  if (!json) return {fallback, fallback};
  const Vec2 ends = json->isNumber() ? Vec2{1, 1} * json->as<float>() : json->as<Vec2>();
  return {ends.x, ends.y};
}

void parseEmission(ParticleData& data, const Json& json) {
  data.rate = json.get("rate", 0.0f);
  data.burst = json.get("burst", 0);
  if (json.has("duration")) data.duration = json.get<float>("duration");
  data.warmup = json.get("warmup", 0.0f);
  data.life = rangeOf(json, "life", 1);
  data.position = json.get("at", Vec2());
  data.area = json.get("area", Size());
  // The default of 0 passes this test, so the key is sure to exist when its value is named in the
  // error. The same holds for the two checks below.
  if (data.rate < 0) json["rate"].fail("cannot be negative");
  // An emitter works through its whole warmup within one frame, so the limit bounds how long that
  // frame can take.
  if (data.warmup > LONGEST_WARMUP) json["warmup"].fail("is longer than a minute");
  // Drawing divides a particle's age by its life. Both ends are tested because they may come in
  // either order.
  if (std::min(data.life.least, data.life.most) <= 0) json["life"].fail("must be above 0");
}

void parseMotion(ParticleData& data, const Json& json) {
  data.direction = rangeOf(json, "direction");
  data.speed = rangeOf(json, "speed");
  data.gravity = json.get("gravity", Vec2());
  data.drag = json.get("drag", 0.0f);
  // One pair holds two settings: x is how far a particle sways to either side, y how many full
  // swings it makes in a second.
  const Vec2 sway = json.get("sway", Vec2());
  data.swayReach = sway.x;
  data.swayRate = sway.y;
  data.rotation = rangeOf(json, "rotation");
  data.spin = rangeOf(json, "spin");
  data.alignsToPath = json.get("alignToPath", false);
}

void parseLook(ParticleData& data, const Json& json) {
  for (const Json& sheet : json.list("sheets")) data.sheets.push_back(sheet.as<std::string>());
  for (const Json& frame : json.list("frames")) data.frames.emplace_back(frame.as<std::string>());
  // Each new particle picks from both lists, so neither may be empty. Frames have no sensible
  // default, but colours fall back to white.
  if (data.frames.empty()) json.fail("an emitter needs at least one frame");
  for (const Json& color : json.list("colors")) data.colors.push_back(color.as<Color>());
  if (data.colors.empty()) data.colors.push_back(WHITE);
  if (json.has("endColor")) data.endColor = json.get<Color>("endColor");
  data.scale = rangeOf(json, "scale", 1);
  // Left unset when absent, so that a particle keeps the scale it picked at birth instead of
  // drifting to a second pick.
  if (json.has("endScale")) data.endScale = rangeOf(json, "endScale");
  data.fadeIn = json.get("fadeIn", 0.0f);
  data.fadeOut = json.get("fadeOut", 0.0f);
  data.isAdditive = json.get("additive", false);
}

}  // namespace

ParticleData ParticleData::parse(const Json& json) {
  json.allowOnly({"sheets",      "frames", "rate",     "burst",     "duration", "warmup",
                  "life",        "at",     "area",     "direction", "speed",    "gravity",
                  "drag",        "sway",   "scale",    "endScale",  "rotation", "spin",
                  "alignToPath", "colors", "endColor", "fadeIn",    "fadeOut",  "additive"});
  ParticleData data;
  parseEmission(data, json);
  parseMotion(data, json);
  parseLook(data, json);
  return data;
}

}  // namespace engine
