#pragma once

#include <cstdint>

namespace gorvak {

// What the last drawn frame cost.
struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;
  std::int64_t triangles = 0;
  int visibleRenderers = 0;  // surfaces that passed culling, over all cameras
  int particles = 0;         // particles alive in all systems
};

}  // namespace gorvak
