#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gorvak {

// A call an animation makes into its character at a point of a clip:
// operation "PlaySFX" with argument "GorvakStep_5".
struct AnimationEvent {
  float time = 0.0f;
  std::string operation;
  std::string argument;
};

struct RotationKey {
  float time = 0.0f;
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct OffsetKey {
  float time = 0.0f;
  glm::vec3 offset{0.0f};
};

// The keys of one bone. Rotations turn the bone away from its rest pose and
// offsets move it away from its rest position, so one clip fits figures of
// different proportions.
struct BoneTrack {
  std::string bone;
  std::vector<RotationKey> rotations;
  std::vector<OffsetKey> offsets;

  glm::quat RotationAt(float time) const;
  glm::vec3 OffsetAt(float time) const;
};

// Keyframed bone motion over time, with events.
struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<BoneTrack> tracks;
  std::vector<AnimationEvent> events;

  const BoneTrack* Track(std::string_view bone) const;
  // Where in the clip a playing time falls: wrapped for a loop, held at the
  // ends otherwise.
  float ClipTime(double playingTime) const;
  // The offset of a bone at a playing time, carried on from pass to pass
  // for a loop, so a walk that travels keeps travelling.
  glm::vec3 TravelledOffset(const BoneTrack& track, double playingTime) const;
};

}  // namespace gorvak
