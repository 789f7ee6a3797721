/*
 * Applies one change to a whole tree of scene objects, tests whether an object's position is on
 * screen, and resets a transform under a new parent. The tree helpers walk in two ways: the layer
 * change goes through every child, active or not, while the others leave out inactive branches.
 */
#include "data/SceneExtensions.h"

#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/ParticleSystem.h"

namespace gorvak {

namespace {

bool ShowsMesh(const GameObject& anObject) {
  const MeshFilter* filter = anObject.GetComponent<MeshFilter>();
  return filter && filter->sharedMesh();
}

// The object first, then depth first; inactive branches are left out.
void CollectActive(GameObject& anObject, bool onlyMeshes, std::vector<GameObject*>& found) {
  // Returning here drops the whole branch. An active object without a mesh is still descended into
  // when onlyMeshes is set, so its children can be found.
  if (!anObject.activeInHierarchy()) return;
  if (!onlyMeshes || ShowsMesh(anObject)) found.push_back(&anObject);
  for (const auto& child : anObject.children()) CollectActive(*child, onlyMeshes, found);
}

std::vector<ParticleSystem*> ParticleSystemsOf(GameObject& anObject) {
  return anObject.GetComponentsInChildren<ParticleSystem>(false);
}

}  // namespace

void GameObjectExtensions::SetLayerRecursively(GameObject& anObject, int aLayer) {
  anObject.SetLayer(aLayer);
  for (const auto& child : anObject.children()) SetLayerRecursively(*child, aLayer);
}

std::vector<GameObject*> GameObjectExtensions::UnparentChildren(GameObject& anObject, bool onlyMeshes) {
  std::vector<GameObject*> detached;
  // Gathered first: detaching changes the tree being walked.
  CollectActive(anObject, onlyMeshes, detached);
  // Each object found becomes a root of its own: A with child B and grandchild C gives three
  // separate roots. An inactive child was not gathered, so it stays attached and moves with its
  // parent.
  for (GameObject* item : detached) item->SetParent(nullptr, true);
  return detached;
}

void GameObjectExtensions::SetEmissionInChildren(GameObject& anObject, bool aState) {
  for (ParticleSystem* system : ParticleSystemsOf(anObject)) system->emissionEnabled = aState;
}

void GameObjectExtensions::EmitInChildren(GameObject& anObject, int aCount) {
  for (ParticleSystem* system : ParticleSystemsOf(anObject)) system->Emit(aCount);
}

void GameObjectExtensions::PlayInChildren(GameObject& anObject) {
  for (ParticleSystem* system : ParticleSystemsOf(anObject)) system->Play();
}

void GameObjectExtensions::StopInChildren(GameObject& anObject) {
  for (ParticleSystem* system : ParticleSystemsOf(anObject)) system->Stop();
}

void GameObjectExtensions::SetAudioSourcesInChildren(GameObject& anObject, bool aState) {
  for (AudioSource* source : anObject.GetComponentsInChildren<AudioSource>(false)) source->SetEnabled(aState);
}

bool GameObjectExtensions::IsInView(const GameObject& anObject, const Camera& aCamera) {
  const Resolution screen = Application::resolution();
  // Without a screen area there is nothing to project onto, so nothing counts as in view.
  if (screen.width <= 0 || screen.height <= 0) return false;
  const glm::vec3 point = aCamera.WorldToScreenPoint(anObject.transform().position(), screen.width, screen.height);
  // The depth test comes first because a point behind the camera can still project to x and y
  // inside the screen. The edges count as inside: on a screen 1920 wide, both 0 and 1920 pass. An
  // object whose position is outside fails even if part of it is visible.
  return point.z > 0.0f && point.x >= 0.0f && point.x <= static_cast<float>(screen.width) && point.y >= 0.0f &&
         point.y <= static_cast<float>(screen.height);
}

// A null parent puts the transform at the top of the scene.
void TransformExtensions::ResetToParent(Transform& aTransform, GameObject* aParent) {
  aTransform.gameObject().SetParent(aParent, false);
  aTransform.SetLocalPosition(glm::vec3(0.0f));
  // The glm::quat constructor takes w first, so this is the identity rotation.
  aTransform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  aTransform.SetLocalScale(glm::vec3(1.0f));
}

}  // namespace gorvak
