#pragma once

#include <string>
#include <string_view>

#include "platform/render/Material.h"

namespace gorvak {

// Surface looks as files: "Materials/Vehicles/TankTrack_Material" is the file
// assets/Materials/Vehicles/TankTrack_Material.material, one setting a line:
//
//   color = #5a5a5a
//   texture = Textures/Vehicles/TankTrack   // a PNG below assets, by resource path
//   lit = true
//   blendMode = Opaque                      // Opaque, Transparent or Additive
//   receiveFog = true
//   twoSided = false
//   castShadows = true
//
// Settings left out keep the defaults; the material is named after the file.
// A material is read once and shared by every renderer that names it.
class MaterialFiles {
 public:
  static constexpr std::string_view kExtension = ".material";

  // From text; throws ContentError naming `file` on a mistake.
  static MaterialPtr Read(std::string_view text, const std::string& file, std::string name);

  // By resource path; none when there is no such file. Throws ContentError
  // when the file is broken (nothing is kept then).
  static MaterialPtr Load(std::string_view resourcePath);

  // A picture by resource path ("Textures/Signs/Parking"), read once; throws
  // FieldError when there is none or it cannot be read.
  static TexturePtr LoadTexture(const std::string& resourcePath);

  // Forgets every material and picture read so far.
  static void ClearCache();
};

}  // namespace gorvak
