/*
 * Answers look-ups on a loaded controller: names are found by linear search, the first match
 * winning, and a miss gives -1 or null for the caller to test.
 */
#include "platform/animation/AnimatorController.h"

namespace gorvak {

// A state's own clip outranks its motions; for a blend, the first motion's clip must be set.
float AnimatorState::length() const {
  if (clip) return clip->length;
  if (!motions.empty()) return motions.front().clip->length;
  // A state that plays nothing still has a nonzero length.
  return 1.0f;
}

bool AnimatorState::loops() const {
  if (clip) return clip->loop;
  return !motions.empty() && motions.front().clip->loop;
}

int AnimatorLayer::StateIndex(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

const ParameterSpec* AnimatorController::Parameter(std::string_view parameterName) const {
  for (const ParameterSpec& p : parameters) {
    if (p.name == parameterName) return &p;
  }
  return nullptr;
}

int AnimatorController::LayerIndex(std::string_view layerName) const {
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].name == layerName) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace gorvak
