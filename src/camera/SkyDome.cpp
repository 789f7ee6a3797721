/*
 * Builds a unit sphere as a grid of rings and segments, with texture coordinates that follow the
 * same angles the sky painter uses. The mesh is made on the first request and shared from then on,
 * so a change to it shows wherever it is used.
 */
#include "camera/SkyDome.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace gorvak {
namespace {

MeshPtr Build() {
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uv;
  for (int r = 0; r <= SkyDome::kRings; ++r) {
    const float v = static_cast<float>(r) / SkyDome::kRings;
    const float polar = v * glm::pi<float>();
    // The extra column lies on the first one but has u = 1 instead of 0; without it the last strip
    // would squeeze the whole picture backwards.
    for (int s = 0; s <= SkyDome::kSegments; ++s) {
      const float u = static_cast<float>(s) / SkyDome::kSegments;
      const float around = u * glm::two_pi<float>();
      // u = 0 faces +Z and u = 0.25 faces +X, matching Direction in the sky painter.
      const glm::vec3 p(std::sin(polar) * std::sin(around), std::cos(polar), std::sin(polar) * std::cos(around));
      vertices.push_back(p);
      normals.push_back(-p);  // lit from inside, if ever lit
      uv.push_back({u, v});
    }
  }
  std::vector<std::uint32_t> triangles;
  // A row holds 49 vertices, so index(1, 0) is 49.
  const auto index = [](int r, int s) { return static_cast<std::uint32_t>(r * (SkyDome::kSegments + 1) + s); };
  for (int r = 0; r < SkyDome::kRings; ++r) {
    for (int s = 0; s < SkyDome::kSegments; ++s) {
      triangles.insert(triangles.end(), {index(r, s), index(r + 1, s), index(r + 1, s + 1)});
      triangles.insert(triangles.end(), {index(r, s), index(r + 1, s + 1), index(r, s + 1)});
    }
  }
  auto mesh = std::make_shared<gorvak::Mesh>("SkyDome");
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetUv(std::move(uv));
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

}  // namespace

MeshPtr SkyDome::Mesh() {
  static const MeshPtr mesh = Build();
  return mesh;
}

}  // namespace gorvak
