/*
 * Simulates the particles of one emitter and draws them. The first `animate` makes the burst and
 * runs the warmup; each one then calls `advance`, which moves the live particles, drops the dead
 * and emits what the rate has earned. A particle stores the emitter's birthplace, in a space
 * chosen by the position type, apart from its own offset, and this decides whose movements it
 * follows. `draw` turns each particle into a brush, taken back by part of the last step so that
 * pictures between two steps move smoothly. Random picks share one generator, so the order of
 * picks affects later ones.
 */
#include "engine/anim/ParticleSystem.h"

#include <random>

#include "engine/anim/Descriptor.h"
#include "engine/base/Cache.h"

namespace engine {
namespace {

constexpr size_t MOST_PARTICLES = 2000;
constexpr float WARMUP_STEP = 1.0f / 20;
constexpr float FULL_TURN = 360;

std::minstd_rand generator;

// Interpolates between the ends, so they may come in either order.
float pick(ParticleData::Range range) {
  return std::lerp(range.least, range.most, std::generate_canonical<float, 24>(generator));
}

template <class T>
const T& pickOne(const std::vector<T>& choices) {
  // The list must not be empty, as the remainder by 0 is undefined. A default `ParticleData` has
  // empty lists, but its rate and burst are 0, so nothing is picked from them.
  return choices[generator() % choices.size()];
}

// 1 for most of the life, and less within the share at either end.
float fadeAt(float progress, float fadeIn, float fadeOut) {
  // With a `fadeIn` of 0.2, progress 0.1 gives 0.5. A share of 0 means no fade and must not be
  // divided by.
  const float rising = fadeIn > 0 ? progress / fadeIn : 1;
  const float falling = fadeOut > 0 ? (1 - progress) / fadeOut : 1;
  return std::min({rising, falling, 1.0f});
}

}  // namespace

ParticleSystem* ParticleSystem::create(std::string_view path) {
  static Cache<std::shared_ptr<const ParticleData>> files;
  return make<ParticleSystem>(
      cached(files, path, [path] { return loadDescriptor<ParticleData>(path); }));
}

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleData> data)
    : _data(std::move(data)), _blend(_data->isAdditive ? Blend::Additive : Blend::Normal) {
  setPosition(_data->position);
  setAnimated(true);
}

void ParticleSystem::resetSystem() {
  _particles.clear();
  _time = 0;
  _owed = 0;
  // Makes the next `animate` give the burst and the warmup again.
  _hasStarted = false;
  _isEmitting = true;
}

void ParticleSystem::animate(float dt) {
  if (!std::exchange(_hasStarted, true)) start();
  advance(dt);
  // Noted here and not in `advance`, so that the short steps of a warmup never count as the step
  // that drawing looks back on.
  _lastDt = dt;
  _advanced.set();
  // An empty list is not enough, since a slow rate leaves gaps between particles.
  if (_removesWhenDone && !_isEmitting && _particles.empty()) removeFromParent();
}

// Waits for the first frame, by which the emitter has been put in its place.
void ParticleSystem::start() {
  if (_isEmitting) emit(_data->burst);
  // These steps count towards the duration too, so an emitter whose duration is shorter than its
  // warmup has stopped before it is first seen.
  for (float time = 0; time < _data->warmup; time += WARMUP_STEP) advance(WARMUP_STEP);
}

void ParticleSystem::advance(float dt) {
  // A drag of 2 over 0.05 seconds keeps 0.9 of the velocity. Without the lower bound, a strong
  // drag or a long step would turn particles round.
  const float kept = std::max(0.0f, 1 - _data->drag * dt);
  for (Particle& particle : _particles) {
    particle.age += dt;
    // The velocity changes before the offset does, so `brushFor` can undo the move exactly by
    // subtracting this same velocity times the step.
    particle.velocity = particle.velocity * kept + _data->gravity * dt;
    particle.offset += particle.velocity * dt;
    particle.rotation += particle.spin * dt;
  }
  // Done before emitting, so that the dead make room under the limit and the newborn start at age
  // 0.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

  if (!_isEmitting) return;
  // A rate of 30 over 0.05 seconds earns 1.5: one particle is emitted and 0.5 carried over, so the
  // next such step emits two. The bound keeps a very long step from asking for more than can live
  // at once.
  _owed = std::min<float>(_owed + _data->rate * dt, MOST_PARTICLES);
  const int due = static_cast<int>(_owed);
  _owed -= due;
  emit(due);
  _time += dt;
  // With a rate of 0 the burst is all there is, so the emitter counts as stopped at once and can
  // be removed when done.
  if (_data->rate == 0 || (_data->duration && _time >= *_data->duration)) stopSystem();
}

void ParticleSystem::emit(int count) {
  if (count <= 0) return;
  // Taken at the end of the step, fraction 1, and shared by the whole batch.
  const Vec2 birthplace = fromBirthSpaceAt(1).inverse()(convertToWorldSpace({}));
  // Particles over the limit are dropped, not owed to a later step.
  for (; count > 0 && _particles.size() < MOST_PARTICLES; --count) {
    _particles.push_back(newParticle());
    _particles.back().birthplace = birthplace;
    _particles.back().born.set();
  }
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
  const ParticleData& data = *_data;
  // Half the area to each side of the emitter: 40 by 20 gives offsets of up to 20 across and 10 up
  // or down.
  const Vec2 reach = data.area.centre();
  // Sine gives x and cosine gives y below, so 0 points up and 90 to the right.
  const float direction = toRadians(pick(data.direction));
  const float scale = pick(data.scale);
  return {.offset = {pick({-reach.x, reach.x}), pick({-reach.y, reach.y})},
          .velocity = Vec2{std::sin(direction), std::cos(direction)} * pick(data.speed),
          .life = pick(data.life),
          .startScale = scale,
          .endScale = data.endScale ? pick(*data.endScale) : scale,
          .rotation = pick(data.rotation),
          .spin = pick(data.spin),
          .swayPhase = pick({0, FULL_TURN}),
          .color = pickOne(data.colors),
          .frame = pickOne(data.frames).get()};
}

// Maps the space that birthplaces are stored in to the world. For `Free`, and for `Relative`
// without a parent, that space is the world itself.
Affine ParticleSystem::fromBirthSpaceAt(float stepFraction) const {
  if (_positionType == PositionType::Grouped) return toWorldAt(stepFraction);
  if (_positionType == PositionType::Relative && getParent()) {
    return getParent()->toWorldAt(stepFraction);
  }
  return {};
}

// How many seconds of the last step a picture at this fraction has still to show.
float ParticleSystem::lagAt(float stepFraction) const {
  // At fraction 0.25 of a step of 0.04 seconds, the picture lies 0.03 seconds behind. An emitter
  // that did not advance in the last step, such as a paused one, must not be taken back, or it
  // would jitter.
  const bool hasMoved = _advanced.isInLastStep() && !isNewInLastStep();
  return hasMoved ? (1 - stepFraction) * _lastDt : 0;
}

// In the emitter's space, where the particle's birthplace now lies at `origin`, taken back by `lag`
// seconds of its life, though not to before its birth.
Brush ParticleSystem::brushFor(const Particle& particle, Vec2 origin, float lag) const {
  const ParticleData& data = *_data;
  const float back = std::min(lag, particle.age);
  const float age = particle.age - back;
  const float progress = age / particle.life;
  const float swayAngle = particle.swayPhase + age * data.swayRate * FULL_TURN;
  const Vec2 sway{data.swayReach * std::sin(toRadians(swayAngle)), 0};
  // Undoes the sine and cosine of `newParticle`: a velocity straight up gives 0, one to the right
  // 90. Sway is not part of the velocity and does not turn the particle.
  const float heading =
      data.alignsToPath ? toDegrees(std::atan2(particle.velocity.x, particle.velocity.y)) : 0;
  const float scale = std::lerp(particle.startScale, particle.endScale, progress);
  // Without an end colour this mixes the colour with itself, which leaves it as it is.
  const Color color = Color::mix(particle.color, data.endColor.value_or(particle.color), progress);
  return {Affine::placement(origin + (particle.offset - particle.velocity * back) + sway,
                            particle.rotation - particle.spin * back + heading, {scale, scale},
                            particle.frame->size.centre()),
          color.withAlpha(Color::channel(color.a * fadeAt(progress, data.fadeIn, data.fadeOut)))};
}

void ParticleSystem::draw(Renderer& renderer, const Brush& brush) {
  if (_particles.empty()) return;
  const float fraction = brush.stepFraction;
  // Leads from birth space through the world into the emitter's space, because `brush.transform`
  // is applied on top. For a `Free` particle, an emitter that has moved 10 to the right thus sees
  // the birthplace 10 further left.
  const Affine birthToEmitter = toWorldAt(fraction).inverse() * fromBirthSpaceAt(fraction);
  // One born in the last step stood with the emitter, as a node new on stage stands with its
  // parent, so that it leaves from where the emitter is drawn.
  const Affine newbornToEmitter =
      fraction < 1 ? toWorldAt(1).inverse() * fromBirthSpaceAt(1) : birthToEmitter;
  const float lag = lagAt(fraction);
  for (const Particle& particle : _particles) {
    if (!particle.frame) continue;
    const Affine& toEmitter = particle.born.isInLastStep() ? newbornToEmitter : birthToEmitter;
    const Brush own = brushFor(particle, toEmitter(particle.birthplace), lag);
    renderer.drawFrame(*particle.frame,
                       {brush.transform * own.transform, brush.tint * own.tint, _blend});
  }
}

}  // namespace engine
