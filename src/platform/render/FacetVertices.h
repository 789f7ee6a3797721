#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Mesh.h"

namespace gorvak {

// A mesh's vertices as the graphics card takes them for flat shading: each
// carries the normal of the face it belongs to (in the mesh's own space), so
// the vertex shader lights a whole facet at once and the pixels only look
// the light up. A corner shared by faces that point different ways is
// written once per direction; corners of one flat face stay shared.
struct FacetVertices {
  static constexpr int kFloatsPerVertex = 12;  // position, uv, colour, face normal

  std::vector<float> data;
  std::vector<std::uint32_t> indices;

  static FacetVertices Build(const Mesh& mesh);
};

}  // namespace gorvak
