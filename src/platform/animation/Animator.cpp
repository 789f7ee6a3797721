/*
 * Plays the states of a controller's layers and writes the resulting pose to the bones below the
 * object. Bind sets up the layers and gives each animated bone a slot; poses and masks are indexed
 * by that same slot. Advance then steps the layers in order, lets each pose the bones over the
 * result of the layers before it, moves the object by the root's travel if asked, and applies the
 * pose last. Time within a state is counted in passes of its clip, which events, exit times and
 * sampling share.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <functional>
#include <set>

#include "platform/animation/BlendSpace.h"
#include "platform/core/FrameStats.h"
#include "platform/core/Time.h"

namespace gorvak {
namespace {

// The clips' name for the bone at the top of every figure.
constexpr std::string_view kRootBone = "Bip";

// "Gorvak Spine1" answers to "Spine1"; a name without the type stays whole.
std::string BoneKey(const std::string& objectName) {
  // The cut is at the first space, so any later space stays in the key.
  const auto space = objectName.find(' ');
  return space == std::string::npos ? objectName : objectName.substr(space + 1);
}

// Bones without a track in any clip get no slot and are never written by the animator. A state's
// own clip may be absent, but each blend motion must have one.
std::set<std::string> AnimatedBones(const AnimatorController& controller) {
  std::set<std::string> keys;
  const auto addClip = [&keys](const AnimationClip& clip) {
    for (const BoneTrack& track : clip.tracks) keys.insert(track.bone);
  };
  for (const AnimatorLayer& layer : controller.layers) {
    for (const AnimatorState& state : layer.states) {
      if (state.clip) addClip(*state.clip);
      for (const BlendMotion& motion : state.motions) addClip(*motion.clip);
    }
  }
  return keys;
}

}  // namespace

// Copies the set-up but not the bindings, whose handles point at the other figure's bones. The
// copy starts unbound and finds its own bones, with fresh layers and parameters, when Bind runs.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      motionScale(other.motionScale),
      followTransitions(other.followTransitions),
      controller_(other.controller_),
      applyRootMotion_(other.applyRootMotion_) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  bound_ = false;
  // Before the animator is attached there are no bones to find, so binding waits for Awake.
  // Binding again puts the layers back in their first states and resets the parameters.
  if (attached()) Bind();
}

void Animator::Awake() { Bind(); }

void Animator::LateUpdate() {
  // Posing is the animation system's time, not the behaviours' it runs among.
  const FrameScope animation(FrameSystem::Animation);
  Advance(Time::deltaTime());
}

void Animator::Bind() {
  warnings_.Reset(attached() ? gameObject().name() : std::string(), controller_ ? controller_->name : "(none)");
  parameters_.Reset(controller_, &warnings_);
  layers_.clear();
  bones_.clear();
  bound_ = true;
  if (!controller_ || !attached()) return;
  for (const AnimatorLayer& layer : controller_->layers) {
    LayerPlay play;
    // Playing starts in the layer's first state, so each layer needs at least one.
    play.current.state = 0;
    play.weight = layer.weight;
    layers_.push_back(play);
  }
  const std::set<std::string> animated = AnimatedBones(*controller_);
  const std::function<void(GameObject&)> visit = [&](GameObject& object) {
    for (const auto& child : object.children()) {
      const std::string key = BoneKey(child->name());
      // The first bone found with a key keeps it, parents before their children. Its local
      // placement at this moment becomes the rest that clip keys are added to, so the figure must
      // stand in its rest pose when Bind runs.
      if (animated.contains(key) && Slot(key) < 0) {
        const Transform& t = child->transform();
        bones_.push_back({key, Handle<GameObject>(child.get()), {t.localPosition(), t.localRotation()}});
      }
      visit(*child);
    }
  };
  visit(gameObject());
  BindMasks();
}

void Animator::BindMasks() {
  for (std::size_t l = 0; l < layers_.size(); ++l) {
    const std::vector<std::string>& maskBones = controller_->layers[l].mask;
    if (maskBones.empty()) continue;
    std::vector<bool>& mask = layers_[l].mask;
    // A mask whose names match no bone stays all false and the layer moves nothing, whereas an
    // empty mask lets it move every bone.
    mask.assign(bones_.size(), false);
    for (std::size_t b = 0; b < bones_.size(); ++b) {
      // A bone is in the mask when it or one of its parents is named there.
      for (GameObject* o = bones_[b].object.get(); o && o != &gameObject(); o = o->parent()) {
        if (std::find(maskBones.begin(), maskBones.end(), BoneKey(o->name())) != maskBones.end()) {
          mask[b] = true;
          break;
        }
      }
    }
  }
}

int Animator::Slot(std::string_view key) const {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    if (bones_[i].key == key) return static_cast<int>(i);
  }
  return -1;
}

int Animator::GetLayerIndex(std::string_view name) const {
  const int index = controller_ ? controller_->LayerIndex(name) : -1;
  if (index < 0) warnings_.Lacks("layer \"" + std::string(name) + "\"");
  return index;
}

bool Animator::ValidLayer(int layer) const {
  if (layer >= 0 && layer < layerCount()) return true;
  warnings_.Lacks("layer " + std::to_string(layer));
  return false;
}

// Layers exist only after Bind, which also sets their weights from the controller; a weight set
// earlier is dropped with a warning.
void Animator::SetLayerWeight(int layer, float weight) {
  if (ValidLayer(layer)) layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const { return ValidLayer(layer) ? layers_[layer].weight : 0.0f; }

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!bound_) Bind();
  for (int l = 0; l < layerCount(); ++l) {
    if (layer >= 0 && l != layer) continue;
    const int index = controller_->layers[l].StateIndex(state);
    if (index < 0) continue;
    layers_[l].current = {index, normalizedTime};
    layers_[l].previous = {};
    return;
  }
  // ValidLayer has already warned about a missing layer, so the state warning is kept for layers
  // that exist.
  if (layer >= 0 && !ValidLayer(layer)) return;
  warnings_.Lacks("state \"" + std::string(state) + "\"");
}

std::string Animator::CurrentStateName(int layer) const {
  if (!ValidLayer(layer)) return {};
  return StateOf(layer, layers_[layer].current).name;
}

double Animator::CurrentNormalizedTime(int layer) const {
  return ValidLayer(layer) ? layers_[layer].current.passes : 0.0;
}

bool Animator::IsInTransition(int layer) const { return ValidLayer(layer) && layers_[layer].previous.state >= 0; }

const AnimatorState& Animator::StateOf(int layer, const Playing& playing) const {
  return controller_->layers[layer].states[playing.state];
}

void Animator::Advance(float seconds) {
  if (!enabled() || !controller_) return;
  if (!bound_) Bind();
  Pose pose(bones_.size());
  // Starting from rest each time brings a bone back to rest when no playing clip has a track for
  // it, instead of leaving it in the last frame's pose.
  for (std::size_t b = 0; b < bones_.size(); ++b) pose[b] = bones_[b].rest;
  glm::vec3 travel(0.0f);
  for (int l = 0; l < layerCount(); ++l) {
    const Playing before = layers_[l].current;
    AdvanceLayer(l, seconds);
    const Playing& now = layers_[l].current;
    // Only the base layer moves the object. When a transition or an event has changed its state,
    // the two pass counts belong to different states and cannot be subtracted, so that frame has
    // no travel.
    if (l == 0 && now.state == before.state) travel = RootTravel(StateOf(l, now), before.passes, now.passes);
    PoseLayer(l, pose);
  }
  if (applyRootMotion_) {
    MoveByRoot(travel);
    // The object carries the root's horizontal travel; the bone keeps only its height.
    if (const int root = Slot(kRootBone); root >= 0) {
      pose[root].position.x = bones_[root].rest.position.x;
      pose[root].position.z = bones_[root].rest.position.z;
    }
  }
  ApplyPose(pose);
}

void Animator::PoseLayer(int layer, Pose& pose) const {
  const LayerPlay& play = layers_[layer];
  // Bones the states do not touch keep what the lower layers gave them, because sampling starts
  // from their pose.
  Pose layerPose = pose;
  if (play.previous.state >= 0) SampleState(StateOf(layer, play.previous), play.previous.passes, layerPose);
  Pose target = layerPose;
  SampleState(StateOf(layer, play.current), play.current.passes, target);
  // A blend 0.1 s into 0.4 s stands at 0.25. The division is sound because StartTransition sets a
  // previous state only for a blend longer than 0.
  const float blend = play.previous.state >= 0 ? play.blendElapsed / play.blendSeconds : 1.0f;
  MixInto(layerPose, target, blend, {});
  // The base layer always counts whole; the layers above by their weight.
  MixInto(pose, layerPose, layer == 0 ? 1.0f : play.weight, play.mask);
}

void Animator::AdvanceLayer(int layer, float seconds) {
  LayerPlay& play = layers_[layer];
  const auto step = [&](Playing& playing) {
    const AnimatorState& state = StateOf(layer, playing);
    const double from = playing.passes;
    // At speed 1, a step of 0.5 s in a clip of 2 s adds 0.25 passes. The count is not wrapped,
    // since events and root travel need the whole passes.
    playing.passes += seconds * Rate(state) / PassLength(state);
    return from;
  };
  if (play.previous.state >= 0) {
    step(play.previous);
    play.blendElapsed += seconds;
    if (play.blendElapsed >= play.blendSeconds) play.previous = {};
  }
  const double from = step(play.current);
  // Events go out before transitions are looked at, so those reached in this step still fire when
  // the state is left. The state being blended out runs on but sends none.
  if (play.weight > 0.0f || layer == 0) FireEvents(layer, StateOf(layer, play.current), from, play.current.passes);
  if (followTransitions) TakeTransitions(layer);
}

void Animator::FireEvents(int layer, const AnimatorState& state, double from, double to) {
  const AnimationClip* clip = state.clip.get();
  if (state.blended()) {
    const std::vector<float> weights = MotionWeights(state);
    // Only the clip with the largest weight sends events, so blended clips with similar events,
    // such as footsteps, do not send them twice.
    clip = state.motions[std::max_element(weights.begin(), weights.end()) - weights.begin()].clip.get();
  }
  if (!clip || to <= from) return;
  const Playing current = layers_[layer].current;
  for (const AnimationEvent& event : clip->events) {
    const double at = event.time / clip->length;
    // Every pass whose event point lies in [from, to) fires once, however
    // far one frame steps.
    const double firstPass = clip->loop ? std::ceil(from - at) : 0.0;
    const double lastPass = clip->loop ? std::ceil(to - at) - 1.0 : 0.0;
    for (double pass = std::max(firstPass, 0.0); pass <= lastPass; ++pass) {
      if (pass + at < from || pass + at >= to) continue;
      if (!gameObject().SendMessage(event.operation, event.argument)) {
        warnings_.Lacks("receiver for the event \"" + event.operation + "\"");
      }
      // An event may play another state; the rest of this pass is then over.
      if (layers_[layer].current.state != current.state || layers_[layer].current.passes != current.passes) return;
    }
  }
}

void Animator::TakeTransitions(int layer) {
  const AnimatorLayer& setup = controller_->layers[layer];
  const Playing& current = layers_[layer].current;
  const std::string& here = StateOf(layer, current).name;
  for (const Transition& t : setup.transitions) {
    // An empty from means any state, except a final one or the target itself, which would
    // otherwise restart again and again.
    const bool fromHere = t.from.empty() ? t.to != here && !StateOf(layer, current).final : t.from == here;
    if (!fromHere) continue;
    // exitAt is counted in passes: 1.0 waits for one full pass, and a negative value means no
    // wait.
    if (t.exitAt >= 0.0f && current.passes < t.exitAt) continue;
    const bool holds = std::all_of(t.conditions.begin(), t.conditions.end(),
                                   [this](const Condition& c) { return parameters_.Holds(c); });
    if (!holds) continue;
    // The first transition in list order that holds wins, and its conditions are consumed only
    // now, so a transition still waiting for its exit time uses nothing up. Its target must be a
    // state of this layer, as the index is not checked.
    parameters_.Consume(t.conditions);
    StartTransition(layer, setup.StateIndex(t.to), t.blendSeconds);
    return;
  }
}

void Animator::StartTransition(int layer, int state, float blendSeconds) {
  LayerPlay& play = layers_[layer];
  // The current state must be saved before it is overwritten. A blend still running loses its
  // older state, and a blend time of 0 leaves no previous state, so the change is a cut.
  play.previous = blendSeconds > 0.0f ? play.current : Playing{};
  play.current = {state, 0.0};
  play.blendSeconds = blendSeconds;
  play.blendElapsed = 0.0f;
}

float Animator::Rate(const AnimatorState& state) const {
  // With a motionScale of 1.25 a striding state of speed 1 plays at 0.8, as each step covers more
  // ground.
  return state.strides && motionScale > 0.0f ? state.speed / motionScale : state.speed;
}

float Animator::PassLength(const AnimatorState& state) const {
  if (!state.blended()) return state.length();
  // Blended clips keep in step: a pass lasts as long as their weighted lengths.
  const std::vector<float> weights = MotionWeights(state);
  float length = 0.0f;
  // Weights of 0.25 and 0.75 on clips of 2 s and 1 s make a pass of 1.25 s.
  for (std::size_t i = 0; i < weights.size(); ++i) length += weights[i] * state.motions[i].clip->length;
  return length > 0.0f ? length : 1.0f;
}

std::vector<float> Animator::MotionWeights(const AnimatorState& state) const {
  std::vector<glm::vec2> places;
  for (const BlendMotion& m : state.motions) places.push_back(m.at);
  // Has is asked first so that a parameter the controller lacks counts as 0 without a warning.
  const glm::vec2 point(parameters_.Has(state.blendX) ? parameters_.Get(state.blendX) : 0.0f,
                        parameters_.Has(state.blendY) ? parameters_.Get(state.blendY) : 0.0f);
  return BlendWeights(places, point);
}

void Animator::SampleState(const AnimatorState& state, double passes, Pose& pose) const {
  if (state.clip) {
    SampleClip(*state.clip, passes, pose);
    return;
  }
  if (!state.blended()) return;
  const std::vector<float> weights = MotionWeights(state);
  const Pose base = pose;
  float total = 0.0f;
  for (std::size_t i = 0; i < state.motions.size(); ++i) {
    if (weights[i] <= 0.0f) continue;
    Pose sampled = base;
    SampleClip(*state.motions[i].clip, passes, sampled);
    total += weights[i];
    // Running mix: each clip takes its share of what has been gathered so far.
    MixInto(pose, sampled, weights[i] / total, {});
  }
}

void Animator::SampleClip(const AnimationClip& clip, double passes, Pose& pose) const {
  const float time = clip.ClipTime(passes * clip.length);
  for (const BoneTrack& track : clip.tracks) {
    const int slot = Slot(track.bone);
    if (slot < 0) continue;
    const BonePlacement& rest = bones_[slot].rest;
    // Keys are relative to rest: the offset is scaled to the figure's size, while the rotation is
    // applied in the bone's rest frame unscaled.
    pose[slot] = {rest.position + motionScale * track.OffsetAt(time), rest.rotation * track.RotationAt(time)};
  }
}

glm::vec3 Animator::RootTravel(const AnimatorState& state, double from, double to) const {
  const auto travelOf = [&](const AnimationClip& clip) {
    const BoneTrack* track = clip.Track(kRootBone);
    if (!track) return glm::vec3(0.0f);
    // Travelled offsets run on across the loop's end. In a clip moving 2 evenly per pass, going
    // from 0.9 to 1.1 passes gives 2.2 - 1.8 = 0.4 instead of a leap backwards.
    return motionScale *
           (clip.TravelledOffset(*track, to * clip.length) - clip.TravelledOffset(*track, from * clip.length));
  };
  if (state.clip) return travelOf(*state.clip);
  glm::vec3 travel(0.0f);
  if (!state.blended()) return travel;
  const std::vector<float> weights = MotionWeights(state);
  for (std::size_t i = 0; i < state.motions.size(); ++i) travel += weights[i] * travelOf(*state.motions[i].clip);
  return travel;
}

void Animator::MoveByRoot(const glm::vec3& travel) {
  const glm::vec3 flat(travel.x, 0.0f, travel.z);
  if (flat == glm::vec3(0.0f)) return;
  Transform& t = transform();
  // The travel is in the object's own directions and is turned to its heading here; height was
  // dropped above.
  t.SetPosition(t.position() + t.TransformDirection(flat));
}

void Animator::ApplyPose(const Pose& pose) const {
  for (std::size_t b = 0; b < bones_.size(); ++b) {
    GameObject* bone = bones_[b].object.get();
    // A bone whose object is gone keeps its slot, so the indices of the others stay right.
    if (!bone) continue;
    bone->transform().SetLocalPosition(pose[b].position);
    bone->transform().SetLocalRotation(pose[b].rotation);
  }
}

}  // namespace gorvak
