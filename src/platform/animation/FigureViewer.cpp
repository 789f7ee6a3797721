/*
 * Plays the states of an animator's first layer one after another, starting again after the last.
 * Start collects the state names and shows the first; each update then adds the frame's time,
 * steers a blended state through its directions and moves on when the state's time is up. The
 * scene setup attaches the viewer to the figure's root, where the animator sits.
 */
#include "platform/animation/FigureViewer.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/animation/FigureBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace gorvak {
namespace {

constexpr float kLeastShowSeconds = 2.0f;
// Once round every direction of the walk and run blend.
constexpr float kBlendRoundSeconds = 8.0f;

}  // namespace

void FigureViewer::Start() {
  animator_ = gameObject().GetComponent<Animator>();
  if (!animator_ || !animator_->controller()) {
    Log::Error("[FigureViewer] " + gameObject().name() + " has no controller to show");
    // The list of states stays empty, so Update does nothing from here on.
    return;
  }
  // The viewer holds each state however its transitions would leave it.
  animator_->followTransitions = false;
  for (const AnimatorState& state : animator_->controller()->layers.front().states) states_.push_back(state.name);
  ShowNext();
}

void FigureViewer::DefineOperations(Operations& operations) {
  for (const char* name : {"SetAnimation", "ResetAnimation", "PlaySFX"}) {
    // The current state's name is read when the event arrives, not when the operation is defined,
    // so the log names the state showing at that moment.
    operations.Define(name, [this, name](std::string_view argument) {
      Log::Info("[FigureViewer] " + showing_ + " calls " + name + " " + std::string(argument));
    });
  }
}

void FigureViewer::ShowNext() {
  if (!animator_) return;
  const AnimatorState& state = animator_->controller()->layers.front().states[next_];
  showing_ = state.name;
  // Wraps round to the first state. The index fits both lists because states_ was filled in the
  // layer's order.
  next_ = (next_ + 1) % states_.size();
  shownFor_ = 0.0f;
  // A 0.5 s clip at speed 1 is held for the least 2 s; a 3 s clip at speed 1.5 for 2 * 3 / 1.5 = 4
  // s.
  showFor_ = state.blended() ? kBlendRoundSeconds : std::max(kLeastShowSeconds, 2.0f * state.length() / state.speed);
  animator_->Play(showing_, 0);
  Log::Info("[FigureViewer] " + gameObject().name() + ": " + showing_);
}

void FigureViewer::Update() {
  if (!animator_ || states_.empty()) return;
  shownFor_ += Time::deltaTime();
  const AnimatorLayer& layer = animator_->controller()->layers.front();
  const AnimatorState& state = layer.states[layer.StateIndex(showing_)];
  if (state.blended()) {
    // Out from standing to a run and round: forward, right, back, left.
    const float turn = 6.2831853f * shownFor_ / kBlendRoundSeconds;
    const float reach = std::min(1.0f, shownFor_ / 2.0f);
    animator_->SetFloat(state.blendX, reach * std::sin(turn));
    animator_->SetFloat(state.blendY, reach * std::cos(turn));
  }
  if (shownFor_ >= showFor_) ShowNext();
}

void StartFigureViewer(World& world, const std::string& type) {
  GameObject* ground = world.CreateObject("Ground");
  ground->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Get(PrimitiveType::Plane));
  ground->AddComponent<MeshRenderer>()->material().color = Color(0.42f, 0.45f, 0.40f, 1.0f);
  ground->transform().SetLocalScale({2.0f, 1.0f, 2.0f});  // 20 m square

  GameObject* sun = world.CreateObject("Sun");
  sun->AddComponent<Light>();
  sun->transform().SetEulerAngles({50.0f, 150.0f, 0.0f});

  GameObject* figure = LoadFigure(world, type);
  figure->AddComponent<FigureViewer>();

  // Three quarters on, from a little above the figure's middle.
  GameObject* camera = world.CreateObject("ViewerCamera");
  camera->AddComponent<Camera>()->fieldOfView = 40.0f;
  camera->transform().SetPosition({2.6f, 1.6f, 4.4f});
  // Aimed after placing, since the direction depends on where the camera stands.
  camera->transform().LookAt({0.0f, 0.95f, 0.0f});
}

}  // namespace gorvak
