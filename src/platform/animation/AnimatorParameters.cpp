/*
 * Keeps one float per controller parameter, at the same index as its spec, so one name search
 * leads to both kind and value. Reset must supply a controller first; until then no name is found.
 */
#include "platform/animation/AnimatorParameters.h"

#include <cmath>

namespace gorvak {

void AnimatorParameters::Reset(std::shared_ptr<const AnimatorController> controller,
                               const AnimatorWarnings* warnings) {
  // The warnings are not owned: they must outlive their use here or be replaced by another Reset.
  controller_ = std::move(controller);
  warnings_ = warnings;
  values_.clear();
  if (!controller_) return;
  for (const ParameterSpec& p : controller_->parameters) values_.push_back(p.initial);
}

int AnimatorParameters::Index(std::string_view name) const {
  if (!controller_) return -1;
  for (std::size_t i = 0; i < controller_->parameters.size(); ++i) {
    if (controller_->parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void AnimatorParameters::Set(std::string_view name, float value) {
  const int i = Index(name);
  if (i < 0) {
    Lacks(name);
    return;
  }
  const ParameterKind kind = controller_->parameters[i].kind;
  // Stored whole so that Equals can match: 2.6 becomes 3.
  if (kind == ParameterKind::Int) value = std::round(value);
  if (kind == ParameterKind::Bool || kind == ParameterKind::Trigger) value = value != 0.0f ? 1.0f : 0.0f;
  values_[i] = value;
}

float AnimatorParameters::Get(std::string_view name) const {
  const int i = Index(name);
  if (i < 0) {
    Lacks(name);
    return 0.0f;
  }
  return values_[i];
}

bool AnimatorParameters::Holds(const Condition& condition) const {
  const int i = Index(condition.parameter);
  // A missing parameter fails every test, even NotEquals, and without the warning Get gives.
  if (i < 0) return false;
  const float v = values_[i];
  switch (condition.test) {
    case Condition::Test::IsTrue: return v != 0.0f;
    case Condition::Test::IsFalse: return v == 0.0f;
    case Condition::Test::Greater: return v > condition.value;
    case Condition::Test::Less: return v < condition.value;
    case Condition::Test::Equals: return v == condition.value;
    case Condition::Test::NotEquals: return v != condition.value;
  }
  return false;
}

// Kept apart from Holds so that a trigger is not spent when another condition of the same
// transition fails. Bools and numbers keep their values.
void AnimatorParameters::Consume(const std::vector<Condition>& conditions) {
  for (const Condition& c : conditions) {
    const int i = Index(c.parameter);
    if (i >= 0 && controller_->parameters[i].kind == ParameterKind::Trigger) values_[i] = 0.0f;
  }
}

void AnimatorParameters::Lacks(std::string_view name) const {
  if (warnings_) warnings_->Lacks("parameter \"" + std::string(name) + "\"");
}

}  // namespace gorvak
