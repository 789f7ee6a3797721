/*
 * Builds the main cameras, the sky camera and the sky dome as detached objects, and registers the
 * builder functions with the resource store under their paths. The picture is split by layer: the
 * sky camera draws just the skybox layer, and the main camera leaves that layer out and draws over
 * the result. Depth, clear flags and masks of the two cameras therefore have to be changed
 * together.
 */
#include "camera/CameraTemplates.h"

#include <memory>

#include "camera/SkyDome.h"
#include "camera/SkyTextures.h"
#include "camera/SkyboxCameraScript.h"
#include "data/GameLayers.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PostEffects.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak {
namespace {

// The sky camera draws first; the main camera keeps its picture and draws
// the city over it.
constexpr float kSkyDepth = -1.0f;
// Sets both the dome's scale and the sky camera's far plane, so the two stay in step.
constexpr float kDomeRadius = 500.0f;

void SetUpMainCamera(Camera& camera) {
  camera.fieldOfView = 60.0f;
  camera.nearClipPlane = 0.5f;
  camera.farClipPlane = 1000.0f;
  // Clearing depth alone keeps the sky's colours but forgets its distances, so the dome at 500
  // cannot hide city parts drawn out to 1000.
  camera.clearFlags = CameraClear::Depth;
  // The mask starts from everything, so a newly added layer shows in the main camera unless it is
  // taken out here.
  camera.cullingMask = Layers::kEverything & ~Layers::Bit(GameLayers::kSkybox) & ~Layers::Bit(GameLayers::kMap) &
                       ~Layers::Bit(GameLayers::kInterface);
}

std::unique_ptr<GameObject> BuildCamera(const char* aName, bool withEffects) {
  auto object = GameObject::CreateDetached(aName);
  SetUpMainCamera(*object->AddComponent<Camera>());
  if (withEffects) {
    object->AddComponent<Bloom>();
    object->AddComponent<Vignette>();
    object->AddComponent<ColorGrading>();
  }
  return object;
}

std::unique_ptr<GameObject> BuildSkyCamera() {
  auto object = GameObject::CreateDetached("SkyboxCamera");
  object->SetLayer(GameLayers::kSkybox);
  Camera* camera = object->AddComponent<Camera>();
  camera->depth = kSkyDepth;
  camera->nearClipPlane = 1.0f;
  // Gives 1000. The far side of the dome stays in range as long as the camera is within 500 units
  // of its centre.
  camera->farClipPlane = kDomeRadius * 2.0f;
  camera->fullDrawDistance = true;
  camera->cullingMask = Layers::Bit(GameLayers::kSkybox);
  camera->clearFlags = CameraClear::SolidColor;
  camera->backgroundColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
  object->AddComponent<SkyboxCameraScript>();
  return object;
}

std::unique_ptr<GameObject> BuildSkyDome() {
  auto object = GameObject::CreateDetached("Skybox_Prefab");
  object->SetLayer(GameLayers::kSkybox);
  // The mesh has radius 1, so the scale is the radius itself.
  object->transform().SetLocalScale(glm::vec3(kDomeRadius));
  object->AddComponent<MeshFilter>()->SetSharedMesh(SkyDome::Mesh());
  auto material = std::make_shared<Material>("Skybox_Material");
  // The sky picture already holds its own light and haze; scene light or fog would tint it a
  // second time.
  material->lit = false;
  material->receiveFog = false;
  material->twoSided = true;
  material->castShadows = false;
  // A day sky until an ambient style paints another, so a scene looked at
  // before any style (the scene viewer) never shows a blank dome.
  material->mainTexture = SkyTextures::Load("Textures/World/SkyboxDay_Texture");
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(material);
  return object;
}

}  // namespace

void RegisterCameraTemplates() {
  ResourceStore::RegisterTemplate("Prefabs/Cameras/DefaultCameraHQ",
                                  [] { return BuildCamera("DefaultCameraHQ", true); });
  ResourceStore::RegisterTemplate("Prefabs/Cameras/DefaultCameraLQ",
                                  [] { return BuildCamera("DefaultCameraLQ", false); });
  ResourceStore::RegisterTemplate("Prefabs/Cameras/SkyboxCamera", BuildSkyCamera);
  ResourceStore::RegisterTemplate("Prefabs/World/Skybox_Prefab", BuildSkyDome);
}

}  // namespace gorvak
