#include "platform/render/QualitySettings.h"

namespace gorvak {

namespace {

// Web builds run on weaker machines with smaller budgets: the same names,
// cheaper settings.
const std::vector<RenderQuality>& Table() {
  static const std::vector<RenderQuality> table = {
      {"Fastest", LightShadows::None, 0, 0.0f, 0, 0.6f, false, 50},
      {"Simple", LightShadows::Hard, 1024, 80.0f, 0, 0.8f, false, 200},
      {"Fantastic", LightShadows::Soft, 2048, 150.0f, 4, 1.0f, true, 0},
      {"WebGLFastest", LightShadows::None, 0, 0.0f, 0, 0.5f, false, 30},
      {"WebGLSimple", LightShadows::Hard, 512, 60.0f, 0, 0.7f, false, 100},
      {"WebGLFantastic", LightShadows::Soft, 1024, 100.0f, 2, 0.9f, true, 0},
  };
  return table;
}

int gLevel = QualitySettings::kDefaultLevel;
unsigned gChanges = 0;
float gRenderScale = 1.0f;  // the game sets the player's choice

}  // namespace

const std::vector<RenderQuality>& QualitySettings::levels() { return Table(); }

std::vector<std::string> QualitySettings::names() {
  std::vector<std::string> list;
  for (const RenderQuality& level : Table()) list.push_back(level.name);
  return list;
}

int QualitySettings::Find(const std::string& name) {
  for (std::size_t i = 0; i < Table().size(); ++i) {
    if (Table()[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int QualitySettings::GetQualityLevel() { return gLevel; }
const RenderQuality& QualitySettings::current() { return Table()[gLevel]; }

bool QualitySettings::SetQualityLevel(int index, bool) {
  // Buffers are remade lazily either way; nothing here is slow enough to
  // make the difference visible.
  if (index < 0 || index >= static_cast<int>(Table().size())) return false;
  gLevel = index;
  ++gChanges;
  return true;
}

unsigned QualitySettings::changeCount() { return gChanges; }

void QualitySettings::SetRenderScale(float share) { gRenderScale = share; }
float QualitySettings::renderScale() { return gRenderScale; }

}  // namespace gorvak
