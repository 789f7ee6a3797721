#include "camera/AmbientManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "camera/SkyTextures.h"
#include "data/Data.h"
#include "data/DataError.h"
#include "data/DicEntry.h"
#include "data/GenericFunctionsScript.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace gorvak {
namespace {

// Shadows start this far off the surface, against acne on the city's walls.
constexpr float kSunShadowBias = 0.15f;

Color StyleColor(const char* aKey) {
  return GenericFunctionsScript::ColorFromList(AmbientManager::Get().ambientStyle->At(aKey).l());
}

float StyleFloat(const char* aKey) { return AmbientManager::Get().ambientStyle->At(aKey).f(); }

GameObject& SceneObject(const char* aName) {
  GameObject* object = World::Current().Find(aName);
  if (!object) throw std::runtime_error(std::string("[AmbientManager] The scene has no object named ") + aName);
  return *object;
}

// Data colours arrive as 0-1 floats; the style keeps them at 8 bits, as
// artists write them.
Color To8Bit(const Color& aColor) {
  Color rounded;
  for (int i = 0; i < 4; ++i) rounded[i] = std::round(std::clamp(aColor[i], 0.0f, 1.0f) * 255.0f) / 255.0f;
  return rounded;
}

}  // namespace

void AmbientManager::SetAmbientStyle(std::string_view aStyle) {
  if (!Data::Get().Shared) throw DataError("The shared data is not loaded; it has no 'AmbientStyle'.");
  ambientStyleString = std::string(aStyle);
  ambientStyle = Data::Get().Shared->At("AmbientStyle").d().At(aStyle).dShared();
  ambientColor = To8Bit(StyleColor("ALC"));
  RenderSettings::ambientLight = ambientColor;
  ApplySky();
  ApplySun();
  ApplyFog();
}

void AmbientManager::ApplySky() {
  skyboxTexture = SkyTextures::Load("Textures/World/Skybox" + ambientStyle->At("SBT").s() + "_Texture");
  MeshRenderer* dome = SceneObject("Skybox_Prefab").GetComponentInChildren<MeshRenderer>(true);
  if (!dome) throw std::runtime_error("[AmbientManager] Skybox_Prefab has no mesh renderer");
  dome->material();  // the dome's own copy, so the template keeps its texture
  skyboxMaterial = dome->sharedMaterial();
  skyboxMaterial->mainTexture = skyboxTexture;
}

void AmbientManager::ApplySun() {
  Light* sun = SceneObject("SunLight").GetComponent<Light>();
  if (!sun) throw std::runtime_error("[AmbientManager] SunLight has no light");
  sunColor = To8Bit(StyleColor("SLC"));
  sun->color = sunColor;
  sunIntensity = StyleFloat("SLI");
  sun->intensity = sunIntensity;
  shadowStrength = StyleFloat("HSS");
  sun->shadowStrength = shadowStrength;
  sun->shadowBias = kSunShadowBias;
}

// The fog values go into the render settings, but the city is drawn without
// fog: the far plane and the culling distances end the view instead.
void AmbientManager::ApplyFog() {
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  fogColor = To8Bit(StyleColor("FC"));
  RenderSettings::fogColor = fogColor;
  RenderSettings::fogStartDistance = StyleFloat("FSD");
  RenderSettings::fogEndDistance = StyleFloat("FED");
  fogDensity = StyleFloat("FD");
  RenderSettings::fogDensity = fogDensity;
  RenderSettings::fog = false;
}

}  // namespace gorvak
