#include "weapons/SoundVariants.h"

#include <charconv>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace gorvak {

SoundVariants::SoundVariants(std::string owner) : owner_(std::move(owner)) {}

std::string SoundVariants::Pick(const std::string& name) {
  const std::size_t split = name.find('_');
  if (split == std::string::npos) return name;
  const std::string stem = name.substr(0, split);
  const std::string_view count = std::string_view(name).substr(split + 1);
  int variants = 0;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), variants);
  if (count.empty() || error != std::errc() || end != count.data() + count.size()) {
    if (warned_.insert(name).second) {
      Log::Warning(owner_ + " the sound " + name + " has no whole number of variants after \"_\"; it plays as named.");
    }
    return name;
  }
  // "Name_N" numbers its variants from 1 to N - 1.
  if (variants <= 1) return stem + "1";
  return stem + std::to_string(Random::Range(1, variants));
}

}  // namespace gorvak
