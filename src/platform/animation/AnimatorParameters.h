#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorWarnings.h"

namespace gorvak {

// The live values of a controller's parameters. A name the controller lacks
// changes nothing and is warned about once.
class AnimatorParameters {
 public:
  void Reset(std::shared_ptr<const AnimatorController> controller, const AnimatorWarnings* warnings);

  void Set(std::string_view name, float value);
  // The value, or 0 (and a warning) for a missing name.
  float Get(std::string_view name) const;
  bool Has(std::string_view name) const { return Index(name) >= 0; }
  // Whether a condition holds; a trigger it reads stays set until Consume.
  bool Holds(const Condition& condition) const;
  // Clears the triggers a transition read.
  void Consume(const std::vector<Condition>& conditions);

 private:
  int Index(std::string_view name) const;
  void Lacks(std::string_view name) const;

  std::shared_ptr<const AnimatorController> controller_;
  const AnimatorWarnings* warnings_ = nullptr;
  std::vector<float> values_;
};

}  // namespace gorvak
