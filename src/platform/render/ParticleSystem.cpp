/*
 * Creates, moves and retires the particles of one effect. Simulate() is the time step: it ages the
 * living particles, then EmitOverTime() adds new ones from the rate and the bursts. Every new
 * particle goes through Spawn(), which applies the limit on their number. Stop() ends emission
 * only, so unless told to clear, it leaves living particles to age out in later Simulate() calls.
 * Positions and velocities are in local or world space as simulationSpace says, and
 * WorldPosition() gives world coordinates for either.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <string>
#include <utility>

#include "platform/core/FieldRules.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderScene.h"

namespace gorvak {

namespace {

constexpr float kGravity = 9.81f;

// Where a particle starts and which way it heads, in the system's own space; Spawn() multiplies
// the direction by the start speed.
struct Birth {
  glm::vec3 position;
  glm::vec3 direction;
};

// A point almost at the centre has no usable direction, and dividing by a zero length would give
// NaN.
glm::vec3 OutwardOr(const glm::vec3& v, const glm::vec3& fallback) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : fallback;
}

Birth BirthIn(ParticleShape shape, float radius, float angleDegrees, const glm::vec3& box) {
  switch (shape) {
    case ParticleShape::Point:
      return {glm::vec3(0.0f), Random::OnUnitSphere()};
    case ParticleShape::Sphere: {
      const glm::vec3 p = Random::InsideUnitSphere() * radius;
      return {p, OutwardOr(p, Random::OnUnitSphere())};
    }
    case ParticleShape::Hemisphere: {
      glm::vec3 p = Random::InsideUnitSphere() * radius;
      // Mirroring the lower half upward fills the hemisphere without drawing again.
      p.z = std::abs(p.z);
      return {p, OutwardOr(p, glm::vec3(0, 0, 1))};
    }
    case ParticleShape::Cone: {
      const glm::vec2 disc = Random::InsideUnitCircle();
      // One disc point sets both place and tilt, so particles lean more toward the rim: at 45
      // degrees the tangent is 1 and a rim point (1, 0) heads along (1, 0, 1), while the centre
      // goes straight ahead. The clamp stops short of 90 degrees, where the tangent runs off to
      // infinity.
      const float spread = std::tan(glm::radians(std::clamp(angleDegrees, 0.0f, 89.0f)));
      return {glm::vec3(disc * radius, 0.0f), glm::normalize(glm::vec3(disc * spread, 1.0f))};
    }
    case ParticleShape::Box:
      // Centred on the origin: a box 4 wide gives x from -2 to 2.
      return {glm::vec3(Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)) * box,
              glm::vec3(0, 0, 1)};
    case ParticleShape::Circle: {
      const float angle = Random::Range(0.0f, glm::two_pi<float>());
      const glm::vec3 out(std::cos(angle), std::sin(angle), 0.0f);
      return {out * radius, out};
    }
  }
  // Reached only by a value outside the enum.
  return {glm::vec3(0.0f), glm::vec3(0, 0, 1)};
}

}  // namespace

// The ends may come in either order: {5, 2} picks between 2 and 5. Equal ends use up no random
// number.
float FloatRange::Pick() const { return min == max ? min : Random::Range(std::min(min, max), std::max(min, max)); }

// A copy takes the settings; it starts with no particles, as a new effect.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      duration(other.duration),
      looping(other.looping),
      playOnAwake(other.playOnAwake),
      useUnscaledTime(other.useUnscaledTime),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startColor(other.startColor),
      gravityModifier(other.gravityModifier),
      drag(other.drag),
      simulationSpace(other.simulationSpace),
      maxParticles(other.maxParticles),
      emissionEnabled(other.emissionEnabled),
      rateOverTime(other.rateOverTime),
      bursts(other.bursts),
      shape(other.shape),
      shapeRadius(other.shapeRadius),
      shapeAngle(other.shapeAngle),
      shapeBoxSize(other.shapeBoxSize),
      endSize(other.endSize),
      endColor(other.endColor),
      blendMode(other.blendMode),
      texture(other.texture) {}

void ParticleSystem::Play() {
  // A call while already playing does not restart the cycle.
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0.0f;
  emitDebt_ = 0.0f;
  // FireBursts() leaves out the start of its span, so a start of -1 is what lets bursts at time 0
  // fire. The first step then begins at 0 and does not fire them again.
  FireBursts(-1.0f, 0.0f);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

// Works whether or not the system is playing. A count of zero or less adds nothing.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

int ParticleSystem::Capacity() const {
  const int qualityCap = QualitySettings::current().maxParticles;
  // A quality limit of zero or less sets no limit; otherwise the smaller wins, so 1000 here with a
  // quality limit of 300 gives 300.
  return qualityCap > 0 ? std::min(maxParticles, qualityCap) : maxParticles;
}

void ParticleSystem::Spawn() {
  // At the limit the new particle is dropped and the old ones stay.
  if (particleCount() >= Capacity()) return;
  const Birth birth = BirthIn(shape, shapeRadius, shapeAngle, shapeBoxSize);
  Particle p;
  p.position = birth.position;
  p.velocity = birth.direction * startSpeed.Pick();
  // Converted once, at birth, so world particles stay behind when the emitter moves on, while
  // local ones move with it.
  if (simulationSpace == ParticleSpace::World) {
    p.position = transform().TransformPoint(p.position);
    p.velocity = transform().TransformDirection(p.velocity);
  }
  // The floor keeps the lifetime above zero, so an age can be divided by it.
  p.lifetime = std::max(startLifetime.Pick(), 1e-4f);
  p.size = startSize.Pick();
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::AgeParticles(float seconds) {
  glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
  // Gravity pulls down in the world, so for local particles it is turned into the emitter's axes;
  // otherwise a tilted emitter would tilt its pull.
  if (simulationSpace == ParticleSpace::Local) gravity = transform().InverseTransformDirection(gravity);
  // A drag of 0.5 over 0.1 s keeps 0.95 of the velocity. Without the floor, a long step with
  // strong drag would turn the factor negative and send particles backward.
  const float keep = std::max(0.0f, 1.0f - drag * seconds);
  for (Particle& p : particles_) {
    p.age += seconds;
    // The velocity is updated first, and the position then moves by the new value.
    p.velocity = (p.velocity + gravity * seconds) * keep;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

// The span excludes its start and includes its end, so adjoining steps fire a burst once: one at
// 0.1 belongs to the step 0 to 0.1, not to 0.1 to 0.2.
void ParticleSystem::FireBursts(float from, float to) {
  for (const ParticleBurst& burst : bursts) {
    if (burst.time > from && burst.time <= to) Emit(burst.count);
  }
}

// Splits the time at cycle ends so that bursts and looping stay exact in long steps. With a
// duration of 1, a cycle time of 0.9 and 0.3 s to go, it runs 0.1 s, starts over and runs 0.2 s.
void ParticleSystem::EmitOverTime(float seconds) {
  float remaining = seconds;
  while (playing_ && remaining > 0.0f) {
    const float step = std::min(remaining, std::max(duration - cycleTime_, 0.0f));
    if (emissionEnabled) {
      FireBursts(cycleTime_, cycleTime_ + step);
      emitDebt_ += rateOverTime * step;
      // Only whole particles are emitted and the fraction is carried on. A rate of 10 with steps
      // of 0.016 s adds 0.16 each time: the seventh step reaches 1.12, emits one and keeps 0.12.
      const int due = static_cast<int>(emitDebt_);
      emitDebt_ -= static_cast<float>(due);
      Emit(due);
    }
    cycleTime_ += step;
    remaining -= step;
    if (cycleTime_ < duration) break;
    if (!looping) {
      playing_ = false;
      break;
    }
    cycleTime_ = 0.0f;
    // The new cycle's bursts at time 0 are fired here, as in Play(), since the next step leaves
    // out its start.
    if (emissionEnabled) FireBursts(-1.0f, 0.0f);
    // With no duration the step is zero and the remaining time would never shrink, so the loop has
    // to end here.
    if (duration <= 0.0f) break;
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  // Ageing comes first, so particles born in this step stay at their birth place and age zero
  // until the next one.
  AgeParticles(seconds);
  EmitOverTime(seconds);
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return simulationSpace == ParticleSpace::World ? particle.position : transform().TransformPoint(particle.position);
}

void ParticleSystem::OnEnable() {
  RenderScene::Join(RenderScene::particleSystems(), this);
  // Disabling does not stop the system, so when it is enabled again while still playing, Play()
  // returns at once and the cycle carries on.
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { RenderScene::Leave(RenderScene::particleSystems(), this); }

namespace {

const Choices<ParticleShape> kParticleShapes = {
    {"Point", ParticleShape::Point}, {"Sphere", ParticleShape::Sphere}, {"Hemisphere", ParticleShape::Hemisphere},
    {"Cone", ParticleShape::Cone},   {"Box", ParticleShape::Box},       {"Circle", ParticleShape::Circle}};
const Choices<ParticleSpace> kParticleSpaces = {{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}};
const Choices<BlendMode> kBlends = {
    {"Opaque", BlendMode::Opaque}, {"Transparent", BlendMode::Transparent}, {"Additive", BlendMode::Additive}};

// A range written as one number: both ends at that number.
FieldTable<ParticleSystem>& AddRange(FieldTable<ParticleSystem>& table, std::string name,
                                     FloatRange ParticleSystem::*member) {
  // Reading gives the min end only: a range of 2 to 5 set in code reads as 2.
  return table.Add(
      std::move(name), ValueKind::Float, [member](const ParticleSystem& p) { return FieldValue::Float((p.*member).min); },
      [member](ParticleSystem& p, const FieldValue& v) { p.*member = {v.AsFloat(), v.AsFloat()}; });
}

}  // namespace

const FieldTable<ParticleSystem>& ParticleSystem::Fields() {
  // AddRange() is a free function and cannot join the chain of Add() calls, so the table is put
  // together in a lambda that runs once.
  static const FieldTable<ParticleSystem> table = [] {
    FieldTable<ParticleSystem> fields;
    fields.Add("duration", &ParticleSystem::duration)
        .Add("looping", &ParticleSystem::looping)
        .Add("playOnAwake", &ParticleSystem::playOnAwake);
    AddRange(fields, "startLifetime", &ParticleSystem::startLifetime);
    AddRange(fields, "startSpeed", &ParticleSystem::startSpeed);
    AddRange(fields, "startSize", &ParticleSystem::startSize);
    fields.Add("startColor", &ParticleSystem::startColor)
        .Add("gravityModifier", &ParticleSystem::gravityModifier)
        .Add("drag", &ParticleSystem::drag)
        .Add(
            "simulationSpace", ValueKind::String,
            [](const ParticleSystem& p) { return ChoiceName(p.simulationSpace, kParticleSpaces); },
            [](ParticleSystem& p, const FieldValue& v) { p.simulationSpace = Choose(v, kParticleSpaces); })
        .Add("maxParticles", &ParticleSystem::maxParticles)
        .Add("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Add("rateOverTime", &ParticleSystem::rateOverTime)
        .Add(
            "shape", ValueKind::String, [](const ParticleSystem& p) { return ChoiceName(p.shape, kParticleShapes); },
            [](ParticleSystem& p, const FieldValue& v) { p.shape = Choose(v, kParticleShapes); })
        .Add("shapeRadius", &ParticleSystem::shapeRadius)
        .Add("shapeAngle", &ParticleSystem::shapeAngle)
        .Add("endSize", &ParticleSystem::endSize)
        .Add("endColor", &ParticleSystem::endColor)
        .Add(
            "blendMode", ValueKind::String, [](const ParticleSystem& p) { return ChoiceName(p.blendMode, kBlends); },
            [](ParticleSystem& p, const FieldValue& v) { p.blendMode = Choose(v, kBlends); });
    return fields;
  }();
  return table;
}

}  // namespace gorvak
