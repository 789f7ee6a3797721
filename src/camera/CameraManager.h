#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "camera/CameraData.h"
#include "camera/CameraStates.h"
#include "camera/CameraValue.h"
#include "camera/QualityLevel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

class CameraScript;

// The level's cameras: makes them from the camera templates, keeps the
// active one, switches it between the named "Cameras" sets, and sets its
// picture effects and culling distances for the visual quality.
//
// Other code reaches the camera through the active fields: aim rays start at
// activeCamera, shakes raise activeCameraData->shakeIntensity.
class CameraManager {
 public:
  CameraManager() = delete;
  using STATES = CameraStates;

  static inline bool initialized = false;
  static inline std::vector<Handle<GameObject>> cameraList;
  static inline Handle<GameObject> activeCamera;
  static inline Handle<CameraScript> activeCameraScript;
  static inline std::shared_ptr<CameraData> activeCameraData;

  static void Initialize();
  // A new camera named "Camera" + n with the set "Default"; the first one
  // becomes the active one, later ones start switched off.
  static GameObject* AddCamera();

  // Applies the named "Cameras" set and follows aTarget, or without one the
  // object the set names. An unknown set is logged and changes nothing.
  static void UpdateSettings(std::string_view aSetting);
  static void UpdateSettings(std::string_view aSetting, GameObject* aTarget);
  static void UpdateSettings(GameObject* aCamera, std::string_view aSetting, GameObject* aTarget);

  // One field by name, first of the camera's data, then (in state Follow) of
  // its follow record; unknown names are ignored. "target" takes the object
  // to follow.
  static void UpdateSetting(std::string_view aSetting, const CameraValue& aValue);
  static void UpdateSetting(std::string_view aSetting, const CameraValue& aValue, GameObject* aCamera);
  // The field's value, or monostate when neither record has it.
  static CameraValue GetSetting(std::string_view aSetting);
  static CameraValue GetSetting(std::string_view aSetting, GameObject* aCamera);

  // Look input on or off; the look angles start over.
  static void AllowInput(bool aState);
  static void AllowInput(GameObject* aCamera, bool aState);

  static void SetPostProcessingEffects(bool aState);
  static void SetPostProcessingEffects(GameObject* aCamera, bool aState);
  static void SetCullingDistances(std::string_view aQualitySetting);
  static void SetCullingDistances(GameObject* aCamera, std::string_view aQualitySetting);
  static void SetCullingDistances(GameObject* aCamera, const QualityLevel& aLevel);
  // The picture effects and culling distances of a quality, on the active
  // camera or the given one; nothing before Initialize or without cameras.
  static void ApplyQuality(const QualityLevel& aLevel);
  static void ApplyQuality(GameObject* aCamera, const QualityLevel& aLevel);

  // Destroys every camera made; the active fields stay as they are.
  static void Reset();

  // The template cameras are made from on this build (below "Prefabs/").
  static std::string TemplatePath();

 private:
  static CameraScript* ScriptOf(GameObject* aCamera);
  static void SetTarget(GameObject* aCamera, GameObject* aTarget);
  static void FindDefaultTarget(GameObject* aCamera, const Handle<GameObject>& aPrevious);
};

}  // namespace gorvak
