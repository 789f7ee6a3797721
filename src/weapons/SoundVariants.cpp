/*
 * Resolves a numbered sound name by splitting it at its first "_" and reading the rest as a count,
 * from which Pick draws one variant and All lists them.
 */
#include "weapons/SoundVariants.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace gorvak {

namespace {

// The number of variants a name "Stem_N" gives, or none when the part
// after "_" is not a whole number (or there is no "_").
std::optional<int> VariantCount(std::string_view name) {
  const std::size_t split = name.find('_');
  if (split == std::string_view::npos) return std::nullopt;
  const std::string_view count = name.substr(split + 1);
  int variants = 0;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), variants);
  // The number has to fill the whole rest: "Hit_3b" stops early and "A_B_3" leaves "B_3", so both
  // give none. A negative number is accepted and treated by the callers like 1.
  if (count.empty() || error != std::errc() || end != count.data() + count.size()) return std::nullopt;
  return variants;
}

}  // namespace

SoundVariants::SoundVariants(std::string owner) : owner_(std::move(owner)) {}

std::vector<std::string> SoundVariants::All(const std::string& name) {
  const std::optional<int> variants = VariantCount(name);
  if (!variants) return {name};
  const std::string stem = name.substr(0, name.find('_'));
  std::vector<std::string> names;
  // The lower bound of 2 keeps variant 1 for counts of 1 or less, as in Pick: "Ricochet_3" lists 1
  // and 2, "Ricochet_0" lists 1.
  for (int variant = 1; variant < std::max(*variants, 2); ++variant) names.push_back(stem + std::to_string(variant));
  return names;
}

std::string SoundVariants::Pick(const std::string& name) {
  const std::size_t split = name.find('_');
  if (split == std::string::npos) return name;
  const std::optional<int> variants = VariantCount(name);
  if (!variants) {
    // insert reports whether the name is new, so the warning can come again only after Forget
    // clears the set.
    if (warned_.insert(name).second) {
      Log::Warning(owner_ + " the sound " + name + " has no whole number of variants after \"_\"; it plays as named.");
    }
    return name;
  }
  const std::string stem = name.substr(0, split);
  // "Name_N" numbers its variants from 1 to N - 1.
  if (*variants <= 1) return stem + "1";
  return stem + std::to_string(Random::Range(1, *variants));
}

}  // namespace gorvak
