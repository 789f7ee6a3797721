/*
 * Works out a complete quality record from a quality name and the kind of build. For does the work
 * from its arguments alone, ForThisBuild supplies the running build's facts, and ForSetting adds
 * the check against the renderer's levels and the fallback.
 */
#include "camera/QualityLevel.h"

#include "data/BuildPlatform.h"
#include "data/GameData.h"
#include "platform/render/QualitySettings.h"

namespace gorvak {

namespace {

// How far the enemies (11), the player's things (12), buildings (13),
// destructibles (14), vehicles (15) and the sky layer (16) are drawn.
struct QualityRow {
  std::string_view name;
  bool postEffects;
  // Entry i belongs to layer kFirstCulledLayer + i, so the order of the numbers matters.
  std::array<float, 6> distances;
};
constexpr int kFirstCulledLayer = 11;
constexpr std::array<QualityRow, 3> kQualityTable{{
    {"Fastest", false, {150, 500, 0, 200, 275, 75}},
    {"Simple", false, {300, 750, 0, 500, 700, 150}},
    {"Fantastic", true, {0, 0, 0, 0, 0, 0}},
}};
// Phones and web builds draw less, whatever the player chose.
constexpr std::string_view kLowEndCulling = "Fastest";

const QualityRow* FindRow(std::string_view aName) {
  for (const QualityRow& row : kQualityTable) {
    if (row.name == aName) return &row;
  }
  return nullptr;
}

}  // namespace

QualityLevel QualityLevel::For(std::string_view quality, bool webBuild, bool mobile) {
  QualityLevel level;
  level.name = std::string(quality);
  level.hostLevel = webBuild ? "WebGL" + level.name : level.name;
  const QualityRow* row = FindRow(quality);
  level.postEffects = row && row->postEffects;
  // Only the culling row is swapped on these builds. "Fantastic" on a phone keeps its picture
  // effects but draws layer 11 to 150, as "Fastest" does.
  level.cullingQuality = webBuild || mobile ? std::string(kLowEndCulling) : level.name;
  if (const QualityRow* culling = FindRow(level.cullingQuality)) {
    for (std::size_t i = 0; i < culling->distances.size(); ++i) {
      // Fills layers 11 to 16; the others keep their 0.
      level.cullingDistances[kFirstCulledLayer + i] = culling->distances[i];
    }
  }
  return level;
}

QualityLevel QualityLevel::ForThisBuild(std::string_view quality) {
  return For(quality, IsWebBuild(), GameData::Get().mobile);
}

QualityLevel QualityLevel::ForSetting(std::string_view quality) {
  QualityLevel level = ForThisBuild(quality);
  // The check uses hostLevel, so on a web build "Simple" has to exist as "WebGLSimple".
  if (QualitySettings::Find(level.hostLevel) >= 0) return level;
  level = ForThisBuild(kDefault);
  level.replaced = true;
  return level;
}

}  // namespace gorvak
