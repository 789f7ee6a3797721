#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "camera/CameraValue.h"
#include "data/GenericFunctionsScript.h"
#include "data/RecordFields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"

namespace gorvak {

// The follow camera's settings: where the pivot sits on the target, where
// the camera and its look-at point hang off the pivot, smoothing, field of
// view and wall avoidance. A fresh one is filled from the "Cameras" set at
// every settings switch.
//
// Transforms (target, lookAt, position) are held as their scene objects.
struct CameraSettingsFollow {
  bool parentToTarget = false;
  bool useTargetUp = false;
  glm::vec3 previousUp{0.0f, 1.0f, 0.0f};
  float targetUpLerp = 0.01f;
  std::string targetName = "None";
  Handle<GameObject> target;  // set by the manager, never by data
  glm::vec3 targetOffset{0.0f};
  Handle<GameObject> lookAt;  // parent of the look-at point
  glm::vec3 lookAtOffset{0.0f, 1.0f, 0.0f};
  Handle<GameObject> position;  // parent of the camera point
  glm::vec3 positionOffset{0.0f, 1.0f, 1.0f};
  glm::vec3 lerpMultiplier{15.0f, 15.0f, 15.0f};
  bool lerp = false;
  float fov = 60.0f;
  std::string mouseSettings = "Default";
  bool rayCasting = true;
  // Ground and walls block the camera; data cannot change this.
  std::uint32_t rayCastLayers = GenericFunctionsScript::kGroundAndWallMask;
  ViewRay ray;
  RaycastHit rayCastHit;
  Handle<GameObject> cameraTarget;    // the pivot, "Camera" + id + "Target"
  Handle<GameObject> cameraLookAt;    // "Camera" + id + "LookAt"
  Handle<GameObject> cameraPosition;  // "Camera" + id + "Position"

  // What data fills, and the references code sets by name.
  static const RecordFields<CameraSettingsFollow>& DataFields();
};

}  // namespace gorvak
