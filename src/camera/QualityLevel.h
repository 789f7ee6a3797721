#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Layers.h"

namespace gorvak {

// Everything a visual quality name decides, worked out in one place: the
// renderer's quality level, the picture effects and the camera's culling
// distances. Quality names in use: "Fastest", "Simple", "Fantastic".
struct QualityLevel {
  static constexpr const char* kDefault = "Simple";

  std::string name;          // the quality applied
  std::string hostLevel;     // the renderer's level: the name, "WebGL" in front on a web build
  bool postEffects = false;  // picture effects: exactly at "Fantastic"
  std::string cullingQuality;  // whose culling row: "Fastest" on a phone or a web build
  // Per layer, how far objects are drawn; 0 leaves it to the far plane.
  std::array<float, Layers::kCount> cullingDistances{};
  // The setting asked for named no level of the renderer, and this is the
  // record of kDefault instead.
  bool replaced = false;

  // The record of a quality name on a build. Names outside the table cull
  // nothing and have no effects.
  static QualityLevel For(std::string_view quality, bool webBuild, bool mobile);
  // The same on the running build (IsWebBuild, GameData::Get().mobile).
  static QualityLevel ForThisBuild(std::string_view quality);
  // The player's setting as the game applies it: a name the renderer has no
  // level for (a save from another build, a typing mistake) gives the
  // record of kDefault, marked replaced.
  static QualityLevel ForSetting(std::string_view quality);
};

}  // namespace gorvak
