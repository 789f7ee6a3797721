/*
 * Enters enabled lights in the scene's shared list and takes the one at its front as the sun,
 * while a field table sets a light's values by name.
 */
#include "platform/render/Light.h"

#include "platform/core/FieldRules.h"
#include "platform/core/FieldTable.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderScene.h"

namespace gorvak {

Light* Light::Sun() {
  const auto& lights = RenderScene::lights();
  return lights.empty() ? nullptr : lights.front();
}

// The forward axis is the way the light travels, so it is negated: a light facing (0, -1, 0) gives
// (0, 1, 0).
glm::vec3 Light::directionToLight() const { return -transform().forward(); }

// Membership follows enabling, so Sun() does not have to test whether a light is switched on.
void Light::OnEnable() { RenderScene::Join(RenderScene::lights(), this); }
void Light::OnDisable() { RenderScene::Leave(RenderScene::lights(), this); }

namespace {

const Choices<LightShadows> kShadows = {
    {"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}};

}  // namespace

const FieldTable<Light>& Light::Fields() {
  // Built on the first call and shared by every light after that.
  static const FieldTable<Light> table =
      FieldTable<Light>()
          .Add("color", &Light::color)
          .Add("intensity", &Light::intensity)
          .Add(
              "shadows", ValueKind::String, [](const Light& l) { return ChoiceName(l.shadows, kShadows); },
              [](Light& l, const FieldValue& v) { l.shadows = Choose(v, kShadows); })
          .Add("shadowStrength", &Light::shadowStrength)
          .Add("shadowBias", &Light::shadowBias);
  return table;
}

}  // namespace gorvak
