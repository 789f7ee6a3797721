#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/animation/AnimationClip.h"

namespace gorvak {

enum class ParameterKind { Float, Bool, Int, Trigger };

struct ParameterSpec {
  std::string name;
  ParameterKind kind = ParameterKind::Float;
  float initial = 0.0f;  // bools and triggers: 0 or 1
};

// One test a transition makes on a parameter.
struct Condition {
  enum class Test { IsTrue, IsFalse, Greater, Less, Equals, NotEquals };
  std::string parameter;
  Test test = Test::IsTrue;
  float value = 0.0f;
};

// Leaves a state (or any state, when from is empty) for another one once
// all its conditions hold and, if it has one, past its exit point.
struct Transition {
  std::string from;
  std::string to;
  float blendSeconds = 0.0f;
  float exitAt = -1.0f;  // fraction of the state's clip; below 0: at any time
  std::vector<Condition> conditions;
};

// A clip placed in the plane of two parameters, for a blended state.
struct BlendMotion {
  std::shared_ptr<const AnimationClip> clip;
  glm::vec2 at{0.0f};
};

// A state plays one clip, blends several by two parameters, or (with
// neither) adds nothing, letting the layers below show through. A final
// state (a death) is left only by its own transitions, never from "any".
// A striding state (walking, running) steps over the ground: a figure
// taller than the clips' own takes longer strides and so fewer of them, or
// its feet would slide at the same ground speed.
struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  std::string blendX;
  std::string blendY;
  std::vector<BlendMotion> motions;
  float speed = 1.0f;
  bool final = false;
  bool strides = false;

  bool blended() const { return !motions.empty(); }
  bool empty() const { return !clip && motions.empty(); }
  // The length of a pass, the first motion's for a blend.
  float length() const;
  bool loops() const;
};

// A layer's states (the first is where it starts), its transitions, its
// weight and the bones it may move (all, when the mask is empty; each name
// takes the bone's whole subtree).
struct AnimatorLayer {
  std::string name;
  float weight = 1.0f;
  std::vector<std::string> mask;
  std::vector<AnimatorState> states;
  std::vector<Transition> transitions;

  int StateIndex(std::string_view stateName) const;
};

// What a figure can play: parameters and layers, as an animator writes them.
struct AnimatorController {
  std::string name;
  std::vector<ParameterSpec> parameters;
  std::vector<AnimatorLayer> layers;

  const ParameterSpec* Parameter(std::string_view parameterName) const;
  int LayerIndex(std::string_view layerName) const;
};

}  // namespace gorvak
