#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"

namespace gorvak {

// The live values of a controller's parameters. A name the controller lacks
// changes nothing and is warned about once, so a weapon that sets "Fire1"
// on a figure without it does not flood the log every frame.
class AnimatorParameters {
 public:
  void Reset(std::shared_ptr<const AnimatorController> controller, std::string owner);

  void Set(std::string_view name, float value);
  // The value, or 0 (and a warning) for a missing name.
  float Get(std::string_view name) const;
  bool Has(std::string_view name) const { return Index(name) >= 0; }
  // Whether a condition holds; a trigger it reads stays set until Consume.
  bool Holds(const Condition& condition) const;
  // Clears the triggers a transition read.
  void Consume(const std::vector<Condition>& conditions);

  // Warns once per name (a parameter, a layer, an event without receiver).
  void WarnOnce(const std::string& what) const;

 private:
  int Index(std::string_view name) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::string owner_;
  std::vector<float> values_;
  mutable std::set<std::string> warned_;
};

}  // namespace gorvak
