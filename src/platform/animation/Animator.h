#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorParameters.h"
#include "platform/animation/AnimatorWarnings.h"
#include "platform/animation/Pose.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// Plays a controller on the bones below its object. Bones are found by the
// part of their name after the figure's type ("Gorvak Spine1" is "Spine1").
//
// It poses the bones in LateUpdate, so that behaviours set parameters in
// Update and a behaviour attached after it (the hero aiming its spine) can
// still turn a bone after the pose is made. A disabled animator holds the
// last pose. Events of the clip playing in each weighted layer are sent to
// the object by operation name, once per pass of the clip.
class Animator : public Behaviour {
 public:
  Animator() = default;
  Animator(const Animator& other);
  Animator& operator=(const Animator&) = delete;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Parameters. A name the controller lacks does nothing, with one warning.
  void SetFloat(std::string_view name, float value) { parameters_.Set(name, value); }
  void SetBool(std::string_view name, bool value) { parameters_.Set(name, value ? 1.0f : 0.0f); }
  void SetInteger(std::string_view name, int value) { parameters_.Set(name, static_cast<float>(value)); }
  void SetTrigger(std::string_view name) { parameters_.Set(name, 1.0f); }
  float GetFloat(std::string_view name) const { return parameters_.Get(name); }
  bool GetBool(std::string_view name) const { return parameters_.Get(name) != 0.0f; }
  int GetInteger(std::string_view name) const { return static_cast<int>(parameters_.Get(name)); }
  bool HasParameter(std::string_view name) const { return parameters_.Has(name); }

  // Layers. A missing layer does nothing, with one warning.
  int layerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view name) const;
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;

  // Jumps to a state at once, without blending, at a fraction of its clip.
  // With layer -1 the first layer that has the state.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
  // The state a layer is in (the one it is blending to, during a blend).
  std::string CurrentStateName(int layer) const;
  // Passes of the current state's clip played so far (1.5: half way into the second).
  double CurrentNormalizedTime(int layer) const;
  bool IsInTransition(int layer) const;

  // With root motion the clips' horizontal travel of the root bone moves the
  // object instead of the bone.
  bool applyRootMotion() const { return applyRootMotion_; }
  void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }

  // Clip moves are written for a figure 1.85 m tall; a taller or shorter
  // figure moves its bones in proportion, so hips still reach the ground,
  // and plays striding states slower or faster by the same proportion.
  float motionScale = 1.0f;

  // Off, every layer stays in the state it was put in (the figure viewer
  // holds each state for the animator to see).
  bool followTransitions = true;

  // Plays on by a time step and poses the bones; LateUpdate calls it with
  // the frame's step. Does nothing while disabled.
  void Advance(float seconds);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  struct Playing {
    int state = -1;
    double passes = 0.0;
  };
  struct LayerPlay {
    Playing current;
    Playing previous;  // the state being left during a blend
    float blendSeconds = 0.0f;
    float blendElapsed = 0.0f;
    float weight = 1.0f;
    std::vector<bool> mask;  // by bone slot; empty: every bone
  };
  struct Bone {
    std::string key;
    Handle<GameObject> object;
    BonePlacement rest;
  };

  void Bind();
  void BindMasks();
  bool ValidLayer(int layer) const;
  const AnimatorState& StateOf(int layer, const Playing& playing) const;
  void AdvanceLayer(int layer, float seconds);
  void PoseLayer(int layer, Pose& pose) const;
  void FireEvents(int layer, const AnimatorState& state, double from, double to);
  void TakeTransitions(int layer);
  void StartTransition(int layer, int state, float blendSeconds);
  void SampleState(const AnimatorState& state, double passes, Pose& pose) const;
  void SampleClip(const AnimationClip& clip, double passes, Pose& pose) const;
  std::vector<float> MotionWeights(const AnimatorState& state) const;
  // The state's speed, fitted to the figure's size when it strides.
  float Rate(const AnimatorState& state) const;
  float PassLength(const AnimatorState& state) const;
  glm::vec3 RootTravel(const AnimatorState& state, double from, double to) const;
  void MoveByRoot(const glm::vec3& travel);
  void ApplyPose(const Pose& pose) const;
  int Slot(std::string_view key) const;

  std::shared_ptr<const AnimatorController> controller_;
  bool applyRootMotion_ = false;
  AnimatorWarnings warnings_;
  AnimatorParameters parameters_;
  std::vector<LayerPlay> layers_;
  std::vector<Bone> bones_;
  bool bound_ = false;
};

}  // namespace gorvak
