#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace gorvak {

template <class T>
class FieldTable;

// Where new particles start and which way they fly, in the emitter's space.
//   Point       at the centre, in every direction;
//   Sphere      inside the radius, outward;
//   Hemisphere  inside the front half (+Z) of the radius, outward;
//   Cone        from a disc of the radius, along +Z opened by the angle;
//   Box         inside the box, along +Z;
//   Circle      on the ring of the radius in the XY plane, outward.
enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box, Circle };

// Local particles move with the emitter; world ones stay where they were
// born (smoke behind a moving car).
enum class ParticleSpace { Local, World };

struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
  float Pick() const;
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into each cycle
  int count = 0;
};

struct Particle {
  glm::vec3 position{0.0f};  // in the system's space
  glm::vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 1.0f;
  Color color{1.0f};
};

// Smoke, fire, sparks and dust: many small camera-facing quads born by rate
// and bursts from an emitter shape, each living its lifetime while it flies,
// falls, grows and fades. The simulation runs with or without a screen, so
// its counts are the same in a headless run.
class ParticleSystem : public Component {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<ParticleSystem>& Fields();

  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& other);

  // One cycle of emission in seconds; looping systems start the next.
  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  FloatRange startLifetime{2.0f, 2.0f};
  FloatRange startSpeed{2.0f, 2.0f};
  FloatRange startSize{0.5f, 0.5f};
  Color startColor{1.0f};
  float gravityModifier = 0.0f;  // share of the world's gravity
  float drag = 0.0f;             // share of the speed lost per second
  ParticleSpace simulationSpace = ParticleSpace::Local;
  int maxParticles = 1000;

  bool emissionEnabled = true;
  float rateOverTime = 10.0f;  // particles per second
  std::vector<ParticleBurst> bursts;

  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 0.5f;
  float shapeAngle = 25.0f;  // degrees, for the cone
  glm::vec3 shapeBoxSize{1.0f};

  // What each particle is multiplied by at the end of its life; it goes
  // there evenly from 1 (size) and white (colour).
  float endSize = 1.0f;
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};

  BlendMode blendMode = BlendMode::Additive;
  TexturePtr texture;  // none: a soft round dot

  void Play();
  // Stops emitting; the particles in flight live out their lives unless
  // cleared.
  void Stop(bool clear = false);
  void Clear();
  // Emits that many at once, playing or not.
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  // Still emitting, or particles still in flight.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }

  // Advances the particles by one frame of the renderer.
  void Simulate(float seconds);
  // A particle's position in the world.
  glm::vec3 WorldPosition(const Particle& particle) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int Capacity() const;
  void Spawn();
  void AgeParticles(float seconds);
  void EmitOverTime(float seconds);
  void FireBursts(float from, float to);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;
};

}  // namespace gorvak
