/*
 * Makes a level's numbered cameras and routes settings, input, picture effects and culling to one
 * of them. A switch of set fills the camera's data from the named set, has its CameraScript
 * rebuild the follow record, and then stores the target through the same by-name path that other
 * code uses. Overloads without a camera pass the active one on. AddCamera fills the active fields
 * from the first camera and Reset clears them; setting calls that find no script or data record
 * return without effect.
 */
#include "camera/CameraManager.h"

#include "camera/CameraScript.h"
#include "camera/CameraSets.h"
#include "data/BuildPlatform.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/GenericFunctionsScript.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/PostEffects.h"
#include "resources/Loader.h"

namespace gorvak {
namespace {

// Both parts are needed: Initialize sets the flag, but the list stays empty until an AddCamera has
// found its template.
bool HasCamera() { return CameraManager::Get().initialized && !CameraManager::Get().cameraList.empty(); }

// False when the value is not of the field's type.
template <class R>
bool Store(const typename FieldTable<R>::Field& field, R& record, const CameraValue& value) {
  // The value is converted to the field's own kind before anything is written, so one of the wrong
  // type leaves the record as it was.
  const std::optional<FieldValue> typed = FieldValueOf(value, field.kind);
  if (!typed) return false;
  field.set(record, *typed);
  return true;
}

// For the name "Taxi", objects called "Taxi" and "Taxi_Prefab" match, while "Taxi2" does not.
bool NameMatches(const GameObject& anObject, const std::string& aName) {
  return anObject.name() == aName || anObject.name() == aName + "_Prefab";
}

}  // namespace

std::string CameraManager::TemplatePath() {
  // Phones and web builds get the plain camera, without picture effects.
  return IsWebBuild() || GameData::Get().mobile ? "Cameras/DefaultCameraLQ" : "Cameras/DefaultCameraHQ";
}

void CameraManager::Initialize() {
  cameraList.clear();
  initialized = true;
}

GameObject* CameraManager::AddCamera() {
  const std::string path = TemplatePath();
  GameObject* camera = Loader::LoadGameObject(path);
  if (!camera) {
    Log::Error("[CameraManager] AddCamera: no camera template at Prefabs/" + path);
    return nullptr;
  }
  // The new camera is not in the list yet, so the first one gets number 1.
  const int n = static_cast<int>(cameraList.size()) + 1;
  camera->SetName("Camera" + std::to_string(n));

  auto data = std::make_shared<CameraData>();
  GenericFunctionsScript::ParseDictionaryToClass(CameraSets::Camera("Default"), *data);
  // Set after the parse, so that an id in the set cannot replace it, and before Initialize, which
  // names the rig objects by it ("Camera1Target" for number 1).
  data->id = n;
  auto* script = camera->AddComponent<CameraScript>();
  script->Initialize(data);

  if (cameraList.empty()) {
    activeCamera = camera;
    activeCameraScript = script;
    activeCameraData = data;
  } else {
    camera->SetActive(false);
  }
  cameraList.push_back(camera);
  ApplyQuality(QualityLevel::ForSetting(Data::Get().quality));
  return camera;
}

// Null stands for the active camera. The result is null when there is no active script or the
// object carries none, so callers check it.
CameraScript* CameraManager::ScriptOf(GameObject* aCamera) const {
  if (!aCamera || aCamera == activeCamera.get()) return activeCameraScript.get();
  return aCamera->GetComponent<CameraScript>();
}

void CameraManager::UpdateSettings(std::string_view aSetting) { UpdateSettings(activeCamera.get(), aSetting, nullptr); }

void CameraManager::UpdateSettings(std::string_view aSetting, GameObject* aTarget) {
  UpdateSettings(activeCamera.get(), aSetting, aTarget);
}

void CameraManager::UpdateSettings(GameObject* aCamera, std::string_view aSetting, GameObject* aTarget) {
  const DataDictionary* set = CameraSets::FindCamera(aSetting);
  if (!set) {
    Log::Warning("[CameraManager] Set does not exist. Please check SharedData.txt");
    return;
  }
  CameraScript* script = ScriptOf(aCamera);
  if (!script || !script->cameraData) return;
  // Taken before InitializeSettings, which puts a fresh follow record in place of the one holding
  // this target.
  const Handle<GameObject> previousTarget = script->follow ? script->follow->target : Handle<GameObject>();
  GenericFunctionsScript::ParseDictionaryToClass(*set, *script->cameraData);
  // InitializeSettings looks the set up by this name to fill the follow record; stored any later,
  // the rig would be built from the previous set.
  script->cameraData->settings = std::string(aSetting);
  script->InitializeSettings();
  if (aTarget) {
    SetTarget(aCamera, aTarget);
  } else {
    FindDefaultTarget(aCamera, previousTarget);
  }
}

// Stores the name together with the object, so that targetName in the follow record is the name of
// what is followed. The target must not be null.
void CameraManager::SetTarget(GameObject* aCamera, GameObject* aTarget) {
  UpdateSetting("targetName", CameraValue(aTarget->name()), aCamera);
  UpdateSetting("target", CameraValue(Handle<GameObject>(aTarget)), aCamera);
}

// A set switched to without a target follows the object the set names. The
// object followed so far is kept when it still carries that name (as
// written, or as a vehicle's "_Prefab" object): several vehicles share a
// name, and a search would pick any of them.
void CameraManager::FindDefaultTarget(GameObject* aCamera, const Handle<GameObject>& aPrevious) {
  const CameraValue name = GetSetting("targetName", aCamera);
  const std::string* targetName = std::get_if<std::string>(&name);
  // Outside state Follow the name comes back empty, and then, as with "None", the target is left
  // alone.
  if (!targetName || *targetName == "None") return;
  GameObject* target = aPrevious.get();
  if (!target || target->IsDestroying() || !NameMatches(*target, *targetName)) {
    target = World::Current().Find(*targetName);
  }
  if (target) UpdateSetting("target", CameraValue(Handle<GameObject>(target)), aCamera);
}

void CameraManager::UpdateSetting(std::string_view aSetting, const CameraValue& aValue) {
  UpdateSetting(aSetting, aValue, activeCamera.get());
}

void CameraManager::UpdateSetting(std::string_view aSetting, const CameraValue& aValue, GameObject* aCamera) {
  CameraScript* script = ScriptOf(aCamera);
  if (!script || !script->cameraData) return;
  bool stored = false;
  // The camera's data goes first; the follow record is asked only for names it does not have, and
  // only while the camera follows. An unknown name ends the call silently, a known one with a
  // value of the wrong type is logged.
  if (const auto* field = CameraData::DataFields().Find(aSetting)) {
    stored = Store(*field, *script->cameraData, aValue);
  } else if (script->cameraData->state == CameraStates::Follow && script->follow) {
    const auto* followField = CameraSettingsFollow::DataFields().Find(aSetting);
    if (!followField) return;
    stored = Store(*followField, *script->follow, aValue);
  } else {
    return;
  }
  if (!stored) Log::Warning("[CameraManager] UpdateSetting: the value for " + std::string(aSetting) + " has the wrong type");
}

CameraValue CameraManager::GetSetting(std::string_view aSetting) { return GetSetting(aSetting, activeCamera.get()); }

CameraValue CameraManager::GetSetting(std::string_view aSetting, GameObject* aCamera) {
  const CameraScript* script = ScriptOf(aCamera);
  if (!script || !script->cameraData) return {};
  // Looks in the same order as UpdateSetting, so a name reads back from the record it was written
  // to.
  if (const auto* field = CameraData::DataFields().Find(aSetting)) {
    return CameraValueOf(field->get(*script->cameraData));
  }
  if (script->cameraData->state == CameraStates::Follow && script->follow) {
    if (const auto* field = CameraSettingsFollow::DataFields().Find(aSetting)) {
      return CameraValueOf(field->get(*script->follow));
    }
  }
  return {};
}

void CameraManager::AllowInput(bool aState) { AllowInput(activeCamera.get(), aState); }

void CameraManager::AllowInput(GameObject* aCamera, bool aState) {
  CameraScript* script = ScriptOf(aCamera);
  if (!script || !script->cameraData) return;
  script->cameraData->allowInput = aState;
  // The script adds its last yaw turn to the pivot every frame, also without input. Starting the
  // look over clears that turn; with only the flag changed, a camera switched off in mid-turn
  // would go on turning.
  script->Reset();
}

void CameraManager::SetPostProcessingEffects(bool aState) { SetPostProcessingEffects(activeCamera.get(), aState); }

void CameraManager::SetPostProcessingEffects(GameObject* aCamera, bool aState) {
  if (!HasCamera() || !aCamera) return;
  for (PostEffect* effect : aCamera->GetComponentsInChildren<PostEffect>(true)) effect->SetEnabled(aState);
}

void CameraManager::SetCullingDistances(std::string_view aQualitySetting) {
  SetCullingDistances(activeCamera.get(), aQualitySetting);
}

void CameraManager::SetCullingDistances(GameObject* aCamera, std::string_view aQualitySetting) {
  SetCullingDistances(aCamera, QualityLevel::ForThisBuild(aQualitySetting));
}

// The line is logged for every camera object, also one whose camera
// component is missing: the choice of distances does not depend on it.
void CameraManager::SetCullingDistances(GameObject* aCamera, const QualityLevel& aLevel) {
  if (!HasCamera() || !aCamera) return;
  Log::Info("[CameraManager] SetCullingDistances. Quality = " + aLevel.cullingQuality);
  Camera* camera = aCamera->GetComponentInChildren<Camera>(true);
  if (!camera) {
    Log::Warning("[CameraManager] SetCullingDistances: " + aCamera->name() + " has no camera component");
    return;
  }
  camera->layerCullSpherical = true;
  camera->layerCullDistances = aLevel.cullingDistances;
}

void CameraManager::ApplyQuality(const QualityLevel& aLevel) { ApplyQuality(activeCamera.get(), aLevel); }

void CameraManager::ApplyQuality(GameObject* aCamera, const QualityLevel& aLevel) {
  SetPostProcessingEffects(aCamera, aLevel.postEffects);
  SetCullingDistances(aCamera, aLevel);
}

void CameraManager::Reset() {
  for (const Handle<GameObject>& camera : cameraList) {
    // A camera whose object is already gone is skipped, and without a current world there is
    // nothing to destroy it in.
    if (camera && World::HasCurrent()) World::Current().Destroy(camera.get());
  }
  // With the list empty, the next AddCamera starts at number 1 again and makes its camera the
  // active one.
  cameraList.clear();
  // Shakes and aim rays must not reach the record of a camera that is gone.
  activeCamera.reset();
  activeCameraScript.reset();
  activeCameraData.reset();
}

}  // namespace gorvak
