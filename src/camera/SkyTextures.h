#pragma once

#include <string>
#include <string_view>

#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace gorvak {

// The sky pictures of the ambient styles. Each is painted by the game from
// a recipe of colours, sun and clouds; a PNG file at the same resource path
// ("Textures/World/SkyboxDay_Texture.png") takes its place, so skies can be
// swapped without a build.
//
// A picture wraps the sky dome: the top row is the zenith, the bottom row
// the ground below the horizon, left to right once around.
class SkyTextures {
 public:
  SkyTextures() = delete;

  // The texture at that resource path, made on first use; none when the path
  // names no sky.
  static TexturePtr Load(std::string_view aResourcePath);
  // The generated picture of a built-in sky ("Day", "Night"); empty for an
  // unknown name.
  static Image Paint(std::string_view aSkyName, int aWidth, int aHeight);

  static constexpr int kWidth = 512;
  static constexpr int kHeight = 256;
};

}  // namespace gorvak
