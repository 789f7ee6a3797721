#pragma once

namespace gorvak {

class GameObject;
class Transform;

// The scene-tree helpers of Part 1.5 that need only the scene graph. The
// particle, sound and view helpers join when those parts of the host do.
class GameObjectExtensions {
 public:
  GameObjectExtensions() = delete;
  // The object's layer, then each child's, recursively (object before children).
  static void SetLayerRecursively(GameObject& anObject, int aLayer);
};

class TransformExtensions {
 public:
  TransformExtensions() = delete;
  // Under the parent with zero local position, identity rotation, unit scale.
  static void ResetToParent(Transform& aTransform, GameObject* aParent);
};

}  // namespace gorvak
