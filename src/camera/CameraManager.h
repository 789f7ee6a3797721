#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "camera/CameraData.h"
#include "camera/CameraStates.h"
#include "camera/CameraValue.h"
#include "camera/QualityLevel.h"
#include "data/ServiceSlot.h"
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
  static CameraManager& Get() { return ServiceSlot<CameraManager>::Get(); }

  using STATES = CameraStates;

  bool initialized = false;
  std::vector<Handle<GameObject>> cameraList;
  Handle<GameObject> activeCamera;
  Handle<CameraScript> activeCameraScript;
  std::shared_ptr<CameraData> activeCameraData;

  void Initialize();
  // A new camera named "Camera" + n with the set "Default"; the first one
  // becomes the active one, later ones start switched off.
  GameObject* AddCamera();

  // Applies the named "Cameras" set and follows aTarget, or without one the
  // object the set names. An unknown set is logged and changes nothing.
  void UpdateSettings(std::string_view aSetting);
  void UpdateSettings(std::string_view aSetting, GameObject* aTarget);
  void UpdateSettings(GameObject* aCamera, std::string_view aSetting, GameObject* aTarget);

  // One field by name, first of the camera's data, then (in state Follow) of
  // its follow record; unknown names are ignored. "target" takes the object
  // to follow.
  void UpdateSetting(std::string_view aSetting, const CameraValue& aValue);
  void UpdateSetting(std::string_view aSetting, const CameraValue& aValue, GameObject* aCamera);
  // The field's value, or monostate when neither record has it.
  CameraValue GetSetting(std::string_view aSetting);
  CameraValue GetSetting(std::string_view aSetting, GameObject* aCamera);

  // Look input on or off; the look angles start over.
  void AllowInput(bool aState);
  void AllowInput(GameObject* aCamera, bool aState);

  void SetPostProcessingEffects(bool aState);
  void SetPostProcessingEffects(GameObject* aCamera, bool aState);
  void SetCullingDistances(std::string_view aQualitySetting);
  void SetCullingDistances(GameObject* aCamera, std::string_view aQualitySetting);
  void SetCullingDistances(GameObject* aCamera, const QualityLevel& aLevel);
  // The picture effects and culling distances of a quality, on the active
  // camera or the given one; nothing before Initialize or without cameras.
  void ApplyQuality(const QualityLevel& aLevel);
  void ApplyQuality(GameObject* aCamera, const QualityLevel& aLevel);

  // Destroys every camera made and forgets the active camera, its script
  // and its data record.
  void Reset();

  // The template cameras are made from on this build (below "Prefabs/").
  static std::string TemplatePath();

 private:
  CameraScript* ScriptOf(GameObject* aCamera) const;
  void SetTarget(GameObject* aCamera, GameObject* aTarget);
  void FindDefaultTarget(GameObject* aCamera, const Handle<GameObject>& aPrevious);
};

}  // namespace gorvak
