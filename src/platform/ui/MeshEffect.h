#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/UiTypes.h"

namespace gorvak {

// Changes the triangles of the graphic on the same object each time its mesh
// is built (gradients, shadows). Only enabled effects on active objects run.
class MeshEffect : public Component {
 public:
  // The triangles on the canvas, three vertices each.
  virtual void ModifyMesh(std::vector<UiVertex>& triangles) = 0;
};

}  // namespace gorvak
