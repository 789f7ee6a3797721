#pragma once

#include <set>
#include <string>
#include <vector>

namespace gorvak {

// Numbered sound variants: a data name "Ricochet_3" plays "Ricochet1" or
// "Ricochet2", drawn at random. A count of 1 or less plays variant 1; a name
// whose part after "_" is not a whole number plays unchanged, with one
// warning per name.
class SoundVariants {
 public:
  explicit SoundVariants(std::string owner);

  std::string Pick(const std::string& name);
  // Every sound Pick can give for the name (each variant once), drawing no
  // random number and warning of nothing: what set-up makes ready.
  static std::vector<std::string> All(const std::string& name);
  void Forget() { warned_.clear(); }

 private:
  std::string owner_;
  std::set<std::string> warned_;
};

}  // namespace gorvak
