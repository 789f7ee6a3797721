/*
 * Keeps a clip's samples and derives its length from them; a sample rate of zero or less gives
 * length 0.
 */
#include "platform/audio/AudioClip.h"

namespace gorvak {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {}

float AudioClip::length() const {
  return sampleRate_ > 0 ? static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_) : 0.0f;
}

}  // namespace gorvak
