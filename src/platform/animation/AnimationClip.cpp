/*
 * Samples keyframed bone tracks at a time and maps an ever-growing playing time into a clip.
 * ClipTime gives the place within one pass, and TravelledOffset adds the distance of the passes
 * already completed.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace gorvak {
namespace {

// The pair of keys around a time and how far between them it lies.
template <class Key>
std::pair<const Key*, float> Bracket(const std::vector<Key>& keys, float time) {
  // The keys must be non-empty and sorted by time. With keys at 0, 2 and 4, time 3 gives the key
  // at 2 and 0.5. Outside the keys the share is 0, which keeps the callers from reading a key past
  // the last.
  if (time <= keys.front().time) return {&keys.front(), 0.0f};
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (time <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      return {&keys[i - 1], span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f};
    }
  }
  return {&keys.back(), 0.0f};
}

}  // namespace

glm::quat BoneTrack::RotationAt(float time) const {
  if (rotations.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const auto [key, t] = Bracket(rotations, time);
  if (t == 0.0f) return key->rotation;
  return glm::slerp(key->rotation, (key + 1)->rotation, t);
}

glm::vec3 BoneTrack::OffsetAt(float time) const {
  if (offsets.empty()) return glm::vec3(0.0f);
  const auto [key, t] = Bracket(offsets, time);
  if (t == 0.0f) return key->offset;
  return glm::mix(key->offset, (key + 1)->offset, t);
}

const BoneTrack* AnimationClip::Track(std::string_view bone) const {
  for (const BoneTrack& track : tracks) {
    if (track.bone == bone) return &track;
  }
  return nullptr;
}

float AnimationClip::ClipTime(double playingTime) const {
  if (length <= 0.0f) return 0.0f;
  if (!loop) return static_cast<float>(std::clamp(playingTime, 0.0, static_cast<double>(length)));
  // fmod keeps the sign of the playing time, so -0.25 in a clip of length 1 becomes 0.75.
  const double wrapped = std::fmod(playingTime, static_cast<double>(length));
  return static_cast<float>(wrapped < 0.0 ? wrapped + length : wrapped);
}

glm::vec3 AnimationClip::TravelledOffset(const BoneTrack& track, double playingTime) const {
  const glm::vec3 within = track.OffsetAt(ClipTime(playingTime));
  if (!loop || length <= 0.0f) return within;
  // In a loop of length 2 that moves 3 per pass, time 5 adds two whole passes, 6, to the offset at
  // clip time 1.
  const float passes = static_cast<float>(std::floor(playingTime / length));
  return within + passes * (track.OffsetAt(length) - track.OffsetAt(0.0f));
}

}  // namespace gorvak
