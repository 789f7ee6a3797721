#pragma once

#include <glm/glm.hpp>

#include "platform/core/FieldTable.h"
#include "platform/ui/MeshEffect.h"

namespace gorvak {

// Colours a text or image from bottom to top. It follows a colour tween
// (top colour) and an alpha tween (both opacities) on the same object.
class KGradient : public MeshEffect {
 public:
  static const FieldTable<KGradient>& Fields();

  // 8-bit colours, as the scene writes them.
  glm::u8vec4 topColor{255, 255, 255, 255};
  glm::u8vec4 bottomColor{0, 0, 0, 255};

  void ModifyMesh(std::vector<UiVertex>& triangles) override;
};

}  // namespace gorvak
