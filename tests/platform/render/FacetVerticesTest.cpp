#include <cmath>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/FacetVertices.h"

namespace gorvak::testing {
namespace {

// A mesh goes to the graphics card with each face's normal at its corners:
// a corner shared by faces turned different ways is written once per face,
// corners of one flat face stay shared, and every triangle still names its
// own corners in their order.
constexpr int kStride = FacetVertices::kFloatsPerVertex;

glm::vec3 PositionOf(const FacetVertices& v, std::uint32_t i) {
  return {v.data[i * kStride], v.data[i * kStride + 1], v.data[i * kStride + 2]};
}

glm::vec3 NormalOf(const FacetVertices& v, std::uint32_t i) {
  return {v.data[i * kStride + 9], v.data[i * kStride + 10], v.data[i * kStride + 11]};
}

// A box of 8 shared corners, as the city's building files write it.
Mesh SharedCornerBox() {
  Mesh mesh;
  mesh.SetVertices({{-1, 0, -1}, {1, 0, -1}, {-1, 2, -1}, {1, 2, -1}, {-1, 0, 1}, {1, 0, 1}, {-1, 2, 1}, {1, 2, 1}});
  mesh.SetTriangles(
      {0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6});
  return mesh;
}

TEST(FacetVerticesTest, EveryCornerCarriesTheNormalOfItsFace) {
  const Mesh box = SharedCornerBox();
  const FacetVertices facets = FacetVertices::Build(box);
  ASSERT_EQ(facets.indices.size(), box.triangles().size());
  EXPECT_EQ(facets.data.size(), 24u * kStride) << "four corners for each of the six faces";
  for (std::size_t t = 0; t < facets.indices.size(); t += 3) {
    SCOPED_TRACE(t / 3);
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t written = facets.indices[t + k];
      EXPECT_EQ(PositionOf(facets, written), box.vertices()[box.triangles()[t + k]]);
    }
    const glm::vec3 a = PositionOf(facets, facets.indices[t]);
    const glm::vec3 face = glm::normalize(
        glm::cross(PositionOf(facets, facets.indices[t + 1]) - a, PositionOf(facets, facets.indices[t + 2]) - a));
    for (int k = 0; k < 3; ++k) EXPECT_GT(glm::dot(NormalOf(facets, facets.indices[t + k]), face), 0.9999f);
  }
}

TEST(FacetVerticesTest, AFlatQuadKeepsItsFourCornersAndTheirColours) {
  Mesh quad;
  quad.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
  quad.SetColors({Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 1, 0.5f)});
  quad.SetTriangles({0, 3, 2, 0, 2, 1});
  const FacetVertices facets = FacetVertices::Build(quad);
  EXPECT_EQ(facets.data.size(), 4u * kStride);
  EXPECT_EQ(facets.indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
  // The fourth corner written is the mesh's second: green.
  EXPECT_EQ(facets.data[3 * kStride + 5], 0.0f);
  EXPECT_EQ(facets.data[3 * kStride + 6], 1.0f);
  EXPECT_EQ(std::abs(NormalOf(facets, 0).y), 1.0f);
}

}  // namespace
}  // namespace gorvak::testing
