#pragma once

#include "platform/render/Mesh.h"

namespace gorvak {

// The sphere the sky picture is wrapped on, seen from inside: texture rows
// from the zenith (v = 0) down to the nadir (v = 1), columns once around.
class SkyDome {
 public:
  SkyDome() = delete;

  // Radius 1 around the origin; the same shared mesh each call.
  static MeshPtr Mesh();

  static constexpr int kRings = 24;
  static constexpr int kSegments = 48;
};

}  // namespace gorvak
