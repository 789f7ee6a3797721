#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/DataDictionary.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace gorvak {

// The look of a scene's sky and light, chosen by name from the shared-data
// table "AmbientStyle": ambient light, the sky dome's texture, the sun
// ("SunLight") and the fog values.
class AmbientManager {
 public:
  AmbientManager() = delete;

  static inline std::string ambientStyleString;
  static inline std::shared_ptr<DataDictionary> ambientStyle = std::make_shared<DataDictionary>();
  static inline Color ambientColor = ColorFrom8Bit(40, 55, 55);
  static inline Color sunColor = ColorFrom8Bit(255, 249, 218);
  static inline float sunIntensity = 0.55f;
  static inline float shadowStrength = 0.5f;
  static inline Color fogColor = ColorFrom8Bit(177, 170, 156);
  static inline float fogDensity = 0.0025f;
  static inline MaterialPtr skyboxMaterial;
  static inline TexturePtr skyboxTexture;

  // Applies the named style, key by key. A missing style, key or scene
  // object is a data or scene error that stops it part-way.
  static void SetAmbientStyle(std::string_view aStyle);

  // Back to the starting values (for tests and scene changes).
  static void ResetToDefaults();

 private:
  static void ApplySky();
  static void ApplySun();
  static void ApplyFog();
};

}  // namespace gorvak
