/*
 * Draws numbers, points and rotations from one process-wide generator, seeded with 0 until Seed is
 * called. Each draw moves the shared state on, so adding, removing or reordering calls changes
 * what later calls return for the same seed.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace gorvak {

namespace {

// xoshiro256** seeded through splitmix64: fast, good quality, and the same
// sequence on every compiler and standard library.
struct Generator {
  // Kept just for CurrentSeed; drawing does not change it.
  std::uint64_t seed = 0;
  std::uint64_t s[4] = {0, 0, 0, 0};

  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  void Reset(std::uint64_t newSeed) {
    seed = newSeed;
    std::uint64_t x = newSeed;
    // Spreads the seed over four different words, so even seed 0 gives a state that is not all
    // zero. From an all-zero state Next would return zero forever.
    for (std::uint64_t& word : s) word = SplitMix(x);
  }

  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

Generator& TheGenerator() {
  static Generator generator = [] {
    Generator g;
    g.Reset(0);
    return g;
  }();
  return generator;
}

// 24 random bits spread evenly over [0, 1].
float UnitClosed() {
  // The top 24 bits give 0 to 16777215, which a float holds exactly; dividing by 16777215 makes
  // both 0 and 1 reachable.
  return static_cast<float>(TheGenerator().Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

constexpr float kPi = 3.14159265358979f;

}  // namespace

void Random::Seed(std::uint64_t seed) { TheGenerator().Reset(seed); }
std::uint64_t Random::CurrentSeed() { return TheGenerator().seed; }
std::uint64_t Random::Next() { return TheGenerator().Next(); }

float Random::Value() { return UnitClosed(); }

float Random::Range(float aMin, float aMax) { return aMin + (aMax - aMin) * UnitClosed(); }

int Random::Range(int aMin, int aMax) {
  // An empty range returns without a draw and leaves the sequence where it was.
  if (aMax <= aMin) return aMin;
  // Widened before subtracting, since the span from the lowest int to the highest, 4294967295,
  // does not fit an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(aMax) - aMin);
  return static_cast<int>(aMin + static_cast<std::int64_t>(Next() % span));
}

glm::vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0f, 2.0f * kPi);
  // Area grows with the square of the radius, so the root keeps points from crowding the centre: a
  // draw of 0.25 lands at radius 0.5, which encloses a quarter of the area.
  const float radius = std::sqrt(Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec3 Random::OnUnitSphere() {
  // Slices of equal height have equal area on a sphere, so an even z gives even cover.
  const float z = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2.0f * kPi);
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

// Volume grows with the cube of the radius, hence the cube root.
glm::vec3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

glm::quat Random::Rotation() {
  // Uniform over all rotations (Shoemake's method).
  const float u1 = Value();
  const float u2 = Range(0.0f, 2.0f * kPi);
  const float u3 = Range(0.0f, 2.0f * kPi);
  // The squares of a and b add up to 1, so the quaternion has unit length before normalising,
  // apart from rounding.
  const float a = std::sqrt(1.0f - u1);
  const float b = std::sqrt(u1);
  return glm::normalize(glm::quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

}  // namespace gorvak
