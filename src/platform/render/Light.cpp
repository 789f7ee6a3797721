#include "platform/render/Light.h"

#include "platform/core/Transform.h"
#include "platform/render/RenderScene.h"

namespace gorvak {

Light* Light::Sun() {
  const auto& lights = RenderScene::lights();
  return lights.empty() ? nullptr : lights.front();
}

glm::vec3 Light::directionToLight() const { return -transform().forward(); }

void Light::OnEnable() { RenderScene::Join(RenderScene::lights(), this); }
void Light::OnDisable() { RenderScene::Leave(RenderScene::lights(), this); }

}  // namespace gorvak
