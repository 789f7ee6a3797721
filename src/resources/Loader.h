#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/render/Material.h"

namespace gorvak {

class GameObject;

// Resources by name, each kind under its own folder of the resource store:
// "Prefabs/" templates, "Materials/" materials, "Audio/" sound clips and
// "PhysicMaterials/" physics surface materials. Callers pass the rest of the
// path ("Characters/Gorvak", "Effects/" + name + "_Prefab").
class Loader {
 public:
  Loader() = delete;

  static constexpr std::string_view kPrefabs = "Prefabs/";
  static constexpr std::string_view kMaterials = "Materials/";
  static constexpr std::string_view kAudio = "Audio/";
  static constexpr std::string_view kPhysicMaterials = "PhysicMaterials/";

  // A copy of the template at "Prefabs/" + the path, placed in the current
  // world and named after the last segment of the path
  // ("Effects/Ricochet_Prefab" gives Ricochet_Prefab); none, creating
  // nothing, when there is no such template. Materials and surface
  // materials are files (MaterialFiles, PhysicMaterialFiles); a broken one
  // loads as none, with its file and line logged.
  static GameObject* LoadGameObject(std::string_view aPathGameObjectName);
  static MaterialPtr LoadMaterial(std::string_view aPathMaterialName);
  static AudioClipPtr LoadAudio(std::string_view anAudioSourceName);
  static std::optional<PhysicMaterial> LoadPhysicMaterial(std::string_view aPathPhysicMaterialName);

  // The last segment of a path split at "/".
  static std::string LastSegment(std::string_view aPath);
};

}  // namespace gorvak
