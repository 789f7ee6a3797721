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
  float renderScale = 1.0f;  // share of the window's sides the 3D view was drawn at
};

}  // namespace gorvak
