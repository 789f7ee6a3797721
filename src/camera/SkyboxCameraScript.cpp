#include "camera/SkyboxCameraScript.h"

#include <algorithm>

#include "camera/AmbientManager.h"
#include "camera/CameraManager.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

void SkyboxCameraScript::GetCamera() {
  skyboxCamera = gameObject().GetComponent<Camera>();
  GameObject* main = CameraManager::Get().activeCamera.get();
  parentCamera = main ? main->GetComponentInChildren<Camera>(true) : nullptr;
}

void SkyboxCameraScript::OnEnable() { AmbientManager::Get().skyCameras.emplace_back(this); }

void SkyboxCameraScript::OnDisable() {
  std::erase_if(AmbientManager::Get().skyCameras,
                [this](const Handle<SkyboxCameraScript>& sky) { return !sky || sky.get() == this; });
}

void SkyboxCameraScript::Start() { GetCamera(); }

void SkyboxCameraScript::LateUpdate() { Follow(); }

// After a scene change the old main camera is gone; the new one is found on
// the next frame.
void SkyboxCameraScript::Follow() {
  if (!parentCamera) GetCamera();
  Camera* parent = parentCamera.get();
  Camera* own = skyboxCamera.get();
  if (!parent || !own) return;
  own->rect = parent->rect;
  transform().SetRotation(parent->transform().rotation());
  transform().SetPosition(glm::vec3(0.0f, verticalOffset, 0.0f));
  own->fieldOfView = parent->fieldOfView;
}

void SkyboxCameraScript::FollowAll() {
  // Following may switch a sky camera off; walk a copy.
  const std::vector<Handle<SkyboxCameraScript>> working = AmbientManager::Get().skyCameras;
  for (const Handle<SkyboxCameraScript>& sky : working) {
    if (sky) sky->Follow();
  }
}

// A scene's sky camera sets its height in the scene file.
const FieldTable<SkyboxCameraScript>& SkyboxCameraScript::Fields() {
  static const FieldTable<SkyboxCameraScript> table =
      FieldTable<SkyboxCameraScript>().Add("verticalOffset", &SkyboxCameraScript::verticalOffset);
  return table;
}

}  // namespace gorvak
