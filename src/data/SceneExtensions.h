#pragma once

#include <vector>

namespace gorvak {

class Camera;
class GameObject;
class Transform;

// Helpers over an object and its tree. "Active descendants" are those
// active in the hierarchy; an inactive object contributes nothing.
class GameObjectExtensions {
 public:
  GameObjectExtensions() = delete;
  // The object's layer, then each child's, recursively (object before children).
  static void SetLayerRecursively(GameObject& anObject, int aLayer);

  // The object and every active descendant (the object first, then depth
  // first), or only those that show a mesh, each detached to the top of the
  // scene where it stands. Returns them in that order.
  static std::vector<GameObject*> UnparentChildren(GameObject& anObject, bool onlyMeshes = false);

  // Every particle system of the object and its active descendants.
  static void SetEmissionInChildren(GameObject& anObject, bool aState);
  static void EmitInChildren(GameObject& anObject, int aCount);
  static void PlayInChildren(GameObject& anObject);
  static void StopInChildren(GameObject& anObject);

  // Switches every sound source of the object and its active descendants.
  static void SetAudioSourcesInChildren(GameObject& anObject, bool aState);

  // Whether the object's position is in front of the camera and inside the
  // screen. Callers pass the active camera's lens (CameraManager) and ask
  // nothing while there is none.
  static bool IsInView(const GameObject& anObject, const Camera& aCamera);
};

class TransformExtensions {
 public:
  TransformExtensions() = delete;
  // Under the parent with zero local position, identity rotation, unit scale.
  static void ResetToParent(Transform& aTransform, GameObject* aParent);
};

}  // namespace gorvak
