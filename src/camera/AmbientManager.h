#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataDictionary.h"
#include "data/ServiceSlot.h"
#include "platform/core/Handle.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace gorvak {

class SkyboxCameraScript;

// The look of a scene's sky and light, chosen by name from the shared-data
// table "AmbientStyle": ambient light, the sky dome's texture, the sun
// ("SunLight") and the fog values.
class AmbientManager {
 public:
  static AmbientManager& Get() { return ServiceSlot<AmbientManager>::Get(); }


  std::string ambientStyleString;
  std::shared_ptr<DataDictionary> ambientStyle = std::make_shared<DataDictionary>();
  Color ambientColor = ColorFrom8Bit(40, 55, 55);
  Color sunColor = ColorFrom8Bit(255, 249, 218);
  float sunIntensity = 0.55f;
  float shadowStrength = 0.5f;
  Color fogColor = ColorFrom8Bit(177, 170, 156);
  float fogDensity = 0.0025f;
  MaterialPtr skyboxMaterial;
  TexturePtr skyboxTexture;
  // The sky cameras switched on, in the order they were switched on; each
  // follows the main camera.
  std::vector<Handle<SkyboxCameraScript>> skyCameras;

  // Applies the named style, key by key. A missing style, key or scene
  // object is a data or scene error that stops it part-way.
  void SetAmbientStyle(std::string_view aStyle);

 private:
  void ApplySky();
  void ApplySun();
  void ApplyFog();
};

}  // namespace gorvak
