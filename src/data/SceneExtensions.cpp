#include "data/SceneExtensions.h"

#include "platform/core/GameObject.h"

namespace gorvak {

void GameObjectExtensions::SetLayerRecursively(GameObject& anObject, int aLayer) {
  anObject.SetLayer(aLayer);
  for (const auto& child : anObject.children()) SetLayerRecursively(*child, aLayer);
}

void TransformExtensions::ResetToParent(Transform& aTransform, GameObject* aParent) {
  aTransform.gameObject().SetParent(aParent, false);
  aTransform.SetLocalPosition(glm::vec3(0.0f));
  aTransform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  aTransform.SetLocalScale(glm::vec3(1.0f));
}

}  // namespace gorvak
