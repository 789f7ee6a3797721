#pragma once

#include "platform/render/Mesh.h"

namespace gorvak {

// The built-in shapes, low-poly with one normal per face so they light flat.
// Each call gives the same shared mesh; copy it before changing it.
//   Box       1 x 1 x 1, centred
//   Sphere    radius 0.5
//   Cylinder  radius 0.5, height 2, centred
//   Cone      radius 0.5 at the base, height 1, centred, tip up
//   Capsule   radius 0.5, height 2, centred
//   Plane     10 x 10 on the ground (x and z), facing up
enum class PrimitiveType { Box, Sphere, Cylinder, Cone, Capsule, Plane };

class Primitives {
 public:
  static MeshPtr Get(PrimitiveType type);
  // A new mesh of the shape, for code that wants to change it.
  static MeshPtr Build(PrimitiveType type);
  // The round shared shapes (sphere, cylinder, cone, capsule) with half their
  // segments, for copies seen so small that the facets they lose are a
  // pixel or two; null for any other mesh.
  static const Mesh* Coarser(const Mesh& mesh);
  // "Box", "Sphere", ... as data writes them; false for an unknown name.
  static bool ParseType(const std::string& name, PrimitiveType& type);
};

}  // namespace gorvak
