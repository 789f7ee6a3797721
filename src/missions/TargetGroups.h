#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvak {

// Which destroyed types count toward a mission's target, and which medals a
// destroyed type advances besides the butcher's (booked with the enemies).
namespace TargetGroups {

// The exact types of a group target ("Enemy", "Traffic", "Unit"), or none
// when target names one exact type.
const std::vector<std::string>* Members(std::string_view target);

struct MedalRule {
  enum class Test { Contains, Equals };
  Test test;
  std::string_view text;
  int medal;
  bool Matches(std::string_view type) const;
};
const std::vector<MedalRule>& MedalRules();

}  // namespace TargetGroups

}  // namespace gorvak
