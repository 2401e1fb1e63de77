#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/ParticleData.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

// An emitter of particles, which runs whenever it is on stage and not paused. Particles draw on a
// generator of their own, so looks never change play.
class ParticleSystem : public Node {
 public:
  // What live particles move with.
  enum class PositionType {
    Free,      // nothing: they stay where they are on the screen
    Relative,  // the emitter's parent
    Grouped    // the emitter
  };

  // Each file is read once. A bad file logs an error and gives an emitter that emits nothing.
  static ParticleSystem* create(std::string_view path);

  explicit ParticleSystem(std::shared_ptr<const ParticleData> data);

  void setPositionType(PositionType type) { _positionType = type; }
  void setBlend(Blend blend) { _blend = blend; }

  // The emitter leaves its parent once it has stopped and its last particle has died.
  void removeWhenDone() { _removesWhenDone = true; }

  bool isEmitting() const { return _isEmitting; }
  size_t particleCount() const { return _particles.size(); }

  void stopSystem() { _isEmitting = false; }

  // Drops the live particles and starts again.
  void resetSystem();

 protected:
  void animate(float dt) override;
  void draw(Renderer& renderer, const Brush& brush) override;

 private:
  struct Particle {
    Vec2 birthplace;  // of the emitter, in the space that the position type names
    StepMark born;
    Vec2 offset;
    Vec2 velocity;
    float age = 0;
    float life = 0;
    float startScale = 1;
    float endScale = 1;
    float rotation = 0;
    float spin = 0;
    float swayPhase = 0;
    Color color;
    const SpriteFrame* frame = nullptr;
  };

  void start();
  void advance(float dt);
  void emit(int count);
  Particle newParticle() const;
  Affine fromBirthSpaceAt(float stepFraction) const;
  float lagAt(float stepFraction) const;
  Brush brushFor(const Particle& particle, Vec2 origin, float lag) const;

  std::shared_ptr<const ParticleData> _data;
  std::vector<Particle> _particles;
  PositionType _positionType = PositionType::Free;
  Blend _blend = Blend::Normal;
  float _time = 0;
  float _owed = 0;  // the fraction of a particle that the rate has earned so far
  float _lastDt = 0;
  StepMark _advanced;  // the particles
  bool _hasStarted = false;
  bool _isEmitting = true;
  bool _removesWhenDone = false;
};

}  // namespace engine
