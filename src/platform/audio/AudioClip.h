#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gorvak {

// A sound ready to play: mono samples in -1..1 at a fixed rate. Its name is
// the last element of the resource path it was loaded from
// ("Audio/SFX/Effects/JetPackThrust_SFX" gives "JetPackThrust_SFX").
class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int frequency() const { return sampleRate_; }
  const std::vector<float>& samples() const { return samples_; }
  std::size_t sampleCount() const { return samples_.size(); }
  // Seconds, at pitch 1.
  float length() const;

 private:
  std::string name_;
  int sampleRate_;
  std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace gorvak
