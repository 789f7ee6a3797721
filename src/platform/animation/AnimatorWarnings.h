#pragma once

#include <set>
#include <string>

namespace gorvak {

// What an animator's controller lacks (a parameter, a layer, a state, a
// receiver for an event), warned about once per animator and name, so a
// weapon setting "Fire1" every frame on a figure without it does not flood
// the log.
class AnimatorWarnings {
 public:
  void Reset(std::string owner, std::string controller);
  void Lacks(const std::string& what) const;

 private:
  std::string owner_;
  std::string controller_;
  mutable std::set<std::string> warned_;
};

}  // namespace gorvak
