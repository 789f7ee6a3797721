#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/physics/PhysicMaterial.h"

namespace gorvak {

// Physics surface materials as files: "PhysicMaterials/Tyre" is the file
// assets/PhysicMaterials/Tyre.physicmaterial, one setting a line:
//
//   // Tyres grip hard and hardly bounce.
//   dynamicFriction = 1.1
//   staticFriction = 1.2
//   bounciness = 0.05
//   frictionCombine = Maximum      // Average, Minimum, Multiply or Maximum
//   bounceCombine = Average
//
// Settings left out keep the defaults; the material is named after the file.
class PhysicMaterialFiles {
 public:
  static constexpr std::string_view kExtension = ".physicmaterial";

  // From text; throws ContentError naming `file` on a mistake.
  static PhysicMaterial Read(std::string_view text, const std::string& file, std::string name);

  // By resource path, read once and kept. None when there is no such file;
  // throws ContentError when the file is broken (nothing is kept then).
  static std::optional<PhysicMaterial> Load(std::string_view resourcePath);

  // Forgets every material read so far.
  static void ClearCache();
};

}  // namespace gorvak
