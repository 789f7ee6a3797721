#pragma once

#include <memory>

#include "camera/CameraData.h"
#include "camera/CameraMouseSettings.h"
#include "camera/CameraSettingsFollow.h"
#include "camera/CameraSettingsFree.h"
#include "camera/CameraSettingsMimic.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/render/Camera.h"

namespace gorvak {

// The behaviour on a camera object. After all other frame logic it runs the
// follow camera: the pivot goes to the target, look input turns it, walls
// pull the camera in, the motion is smoothed, shake tilts the aim, and the
// audio listener is carried to where the view is.
//
// The rig is three scene objects of their own: the pivot ("Camera1Target")
// with the look-at point ("Camera1LookAt") and the camera point
// ("Camera1Position") below it.
class CameraScript : public Behaviour {
 public:
  CameraScript() = default;
  // A copy is a camera of its own: it waits for its own Initialize.
  CameraScript(const CameraScript& other) : Behaviour(other) {}

  Handle<Camera> cameraObject;
  std::shared_ptr<CameraData> cameraData;
  std::shared_ptr<CameraMouseSettings> mouseSettings;
  std::shared_ptr<CameraSettingsFollow> follow;
  std::shared_ptr<CameraSettingsMimic> mimic;  // never made
  std::shared_ptr<CameraSettingsFree> free;    // never made
  // The object that carries the audio listener.
  Handle<GameObject> audioObject;

  void Initialize(std::shared_ptr<CameraData> aCameraData);
  // In state Follow: a fresh follow record and its rig.
  void InitializeSettings();
  // Fills the follow record from the applied set (when reParse), builds the
  // rig, makes fresh mouse settings and sets the field of view.
  void InitializeFollow(bool reParse = true);
  void InitializeMimic() {}
  void InitializeFree() {}

  void UpdateFollow();
  void UpdateMouseInput();
  void UpdateMimic() {}
  void UpdateFree() {}

  // In state Follow: look angles back to 0 and the rig rebuilt from the
  // current follow record.
  void Reset();
  void ResetFollow();
  void ResetMimic() {}
  void ResetFree() {}

  // The engine's frame time, smoothed over the last frames.
  float smoothDeltaTime() const { return smoothDeltaTime_; }

 protected:
  void LateUpdate() override;

 private:
  bool RigIsWhole() const;
  void PlacePivot(GameObject& target);
  void PlaceRigPoints();
  void ApplyLook();
  glm::vec3 AvoidWalls(glm::vec3 wanted);
  glm::vec3 Smooth(const glm::vec3& wanted) const;
  glm::vec3 ShakenAimPoint();
  glm::vec3 UpVector();
  void UpdateSmoothDeltaTime();

  float smoothDeltaTime_ = 0.0f;
};

}  // namespace gorvak
