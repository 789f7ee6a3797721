/*
 * Plays character effects by name and turns an event's sound name into one concrete clip name,
 * reporting a bad suffix through a flag instead of throwing.
 */
#include "characters/CharacterSound.h"

#include <charconv>

#include "audio/AudioManager.h"
#include "data/ServiceSlot.h"
#include "platform/core/Random.h"

namespace gorvak {

void PlayCharacterSound(const std::string& aSFXName) {
  if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) audio->PlaySFX(aSFXName);
}

// For "Step_4" the base is "Step" and the count 4, so the result is Step1, Step2 or Step3.
std::string PickSoundVariant(std::string_view aSoundEffect, bool& malformed) {
  malformed = false;
  const std::size_t split = aSoundEffect.find('_');
  if (split == std::string_view::npos) return std::string(aSoundEffect);
  const std::string_view base = aSoundEffect.substr(0, split);
  std::string_view suffix = aSoundEffect.substr(split + 1);
  // Only the part up to a second "_" counts, as the clips name it.
  if (const std::size_t next = suffix.find('_'); next != std::string_view::npos) suffix = suffix.substr(0, next);
  int count = 0;
  const auto [end, error] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), count);
  // The number has to fill the whole suffix: "4b", an empty suffix and a value too large for int
  // all count as malformed.
  if (error != std::errc() || end != suffix.data() + suffix.size() || suffix.empty()) {
    malformed = true;
    return std::string(aSoundEffect);
  }
  const int variant = count <= 2 ? 1 : Random::Range(1, count);
  return std::string(base) + std::to_string(variant);
}

}  // namespace gorvak
