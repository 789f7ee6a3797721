/*
 * Flies a camera through a scene by keyboard and mouse, and sets such a view up. StartSceneViewer
 * makes an object with a Camera and a FreeCamera, marks it to be kept, then loads the scene; from
 * there Update turns input into turning and movement. The rotation comes from yaw_ and pitch_
 * alone: ApplyRotation rebuilds it from them and nothing reads it back from the transform.
 */
#include "platform/resources/SceneViewer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace gorvak {

namespace {

// Keys of the vertical moves, as SDL names them.
constexpr const char* kDownKey = "Q";
constexpr const char* kUpKey = "E";
constexpr const char* kFastKey = "Left Shift";
constexpr const char* kHomeKey = "R";
// Short of 90, so mouse look stops before straight up or down, where yaw and roll would turn about
// the same axis.
constexpr float kMaxPitch = 89.0f;

}  // namespace

void FreeCamera::SetHome(const glm::vec3& position, float yawDegrees, float pitchDegrees) {
  homePosition_ = position;
  homeYaw_ = yawDegrees;
  homePitch_ = pitchDegrees;
  GoHome();
}

void FreeCamera::Start() { GoHome(); }

void FreeCamera::GoHome() {
  // SetHome may be called before the camera is attached: the values are stored by then, and Start
  // applies them.
  if (!attached()) return;
  transform().SetPosition(homePosition_);
  yaw_ = homeYaw_;
  pitch_ = homePitch_;
  ApplyRotation();
}

void FreeCamera::ApplyRotation() { transform().SetRotation(EulerDegreesToQuat({pitch_, yaw_, 0.0f})); }

void FreeCamera::Update() {
  // Real time: the viewer flies at the same pace whatever the game's clock.
  const float dt = Time::unscaledDeltaTime();
  if (Input::GetKeyDown(kHomeKey)) GoHome();
  if (Input::GetButton("Fire2")) {
    yaw_ += Input::GetAxis("Mouse X") * lookDegreesPerUnit;
    pitch_ = std::clamp(pitch_ - Input::GetAxis("Mouse Y") * lookDegreesPerUnit, -kMaxPitch, kMaxPitch);
    ApplyRotation();
  }
  // Q and E held together cancel out: 1 - 1 = 0.
  const float rise = (Input::GetKey(kUpKey) ? 1.0f : 0.0f) - (Input::GetKey(kDownKey) ? 1.0f : 0.0f);
  const glm::vec3 move = transform().forward() * Input::GetAxis("Vertical") +
                         transform().right() * Input::GetAxis("Horizontal") + glm::vec3(0, rise, 0);
  const float pace = speed * (Input::GetKey(kFastKey) ? fastFactor : 1.0f);
  transform().Translate(move * pace * dt, true);
}

bool StartSceneViewer(World& world, const std::string& sceneName) {
  // Checked before anything is created, so an unknown name leaves no camera object behind.
  if (!SceneManager::IsRegistered(sceneName)) {
    Log::Error("[SceneViewer] No scene named " + sceneName);
    return false;
  }
  GameObject* viewer = world.CreateObject("SceneViewerCamera");
  Camera* camera = viewer->AddComponent<Camera>();
  camera->farClipPlane = 2000.0f;
  viewer->AddComponent<FreeCamera>();
  // Comes before LoadScene, so that the camera is already marked when the load happens.
  world.KeepAcrossLoads(viewer);
  SceneManager::LoadScene(sceneName);
  Log::Info("[SceneViewer] Viewing " + sceneName +
            ": W A S D to move, Q E down and up, right mouse button to look, Shift faster, R home");
  return true;
}

}  // namespace gorvak
