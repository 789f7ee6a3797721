/*
 * Checks mesh data on the processor, with no engine or renderer. The built-in shapes are measured
 * by the volume they enclose, their bounds and their normals; hand-written meshes are checked for
 * the problem they report, their version count, copying and recalculated normals. Both rest on one
 * winding rule: a triangle is clockwise seen from outside, in left-handed axes.
 */
#include <gtest/gtest.h>

#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"

namespace gorvak {
namespace {

// The volume a closed mesh encloses; negative when its faces point inward.
float SignedVolume(const Mesh& mesh) {
  // Each triangle spans a tetrahedron with the origin, whose signed volume is the triple product
  // over 6. Over a closed mesh the parts outside it cancel, so the origin may lie anywhere. The
  // loop's bound skips an incomplete last triangle.
  float sum = 0.0f;
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) sum += glm::dot(v[t[i]], glm::cross(v[t[i + 1]], v[t[i + 2]]));
  return sum / 6.0f;
}

struct ShapeCase {
  PrimitiveType type;
  float volume;     // of the round shape the low-poly one stands for
  glm::vec3 size;
};

class PrimitiveTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveTest, IsClosedFacesOutwardAndHasItsSize) {
  const MeshPtr mesh = Primitives::Get(GetParam().type);
  EXPECT_EQ(mesh->Problem(), "");
  // A low-poly shape differs a little from the round one, hence the 12 percent. Faces turned
  // inward would make the volume negative and fail here.
  EXPECT_NEAR(SignedVolume(*mesh), GetParam().volume, GetParam().volume * 0.12f);
  EXPECT_NEAR(mesh->bounds().size().x, GetParam().size.x, 1e-3f);
  EXPECT_NEAR(mesh->bounds().size().y, GetParam().size.y, 1e-3f);
  EXPECT_NEAR(mesh->bounds().size().z, GetParam().size.z, 0.05f);
  // Every corner carries its face's normal, pointing out of the shape.
  for (std::size_t i = 0; i < mesh->vertexCount(); ++i) {
    // In a convex shape around the origin an outward normal never points back toward the origin,
    // so the product may fall below zero by rounding only.
    EXPECT_GT(glm::dot(mesh->normals()[i], mesh->vertices()[i]), -1e-4f);
  }
}

constexpr float kPi = 3.14159265f;
// The round shapes have a radius of 0.5, so r squared is 0.25 and r cubed 0.125. The capsule, 2
// high, is a cylinder of height 1 and the two halves of one sphere: 0.785 + 0.524 = 1.309.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveTest,
    ::testing::Values(ShapeCase{PrimitiveType::Box, 1.0f, {1, 1, 1}},
                      ShapeCase{PrimitiveType::Sphere, 4.0f / 3.0f * kPi * 0.125f, {1, 1, 1}},
                      ShapeCase{PrimitiveType::Cylinder, kPi * 0.25f * 2.0f, {1, 2, 1}},
                      ShapeCase{PrimitiveType::Cone, kPi * 0.25f / 3.0f, {1, 1, 1}},
                      ShapeCase{PrimitiveType::Capsule, kPi * 0.25f + 4.0f / 3.0f * kPi * 0.125f, {1, 2, 1}}));

TEST(PlaneTest, LiesOnTheGroundFacingUp) {
  const MeshPtr plane = Primitives::Get(PrimitiveType::Plane);
  EXPECT_EQ(plane->bounds().size(), glm::vec3(10, 0, 10));
  for (const glm::vec3& n : plane->normals()) EXPECT_EQ(n, glm::vec3(0, 1, 0));
}

TEST(PrimitiveNamesTest, DataNamesTheShapes) {
  // Starts as a shape other than the one parsed, so that the change shows.
  PrimitiveType type = PrimitiveType::Plane;
  EXPECT_TRUE(Primitives::ParseType("Capsule", type));
  EXPECT_EQ(type, PrimitiveType::Capsule);
  EXPECT_FALSE(Primitives::ParseType("Teapot", type));
}

struct ProblemCase {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> triangles;
  std::size_t colors;
  std::string fragment;  // empty: drawable
};

class MeshProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(MeshProblemTest, BrokenMeshDataIsNamed) {
  Mesh mesh("Skidmarks");
  mesh.SetVertices(GetParam().vertices);
  mesh.SetTriangles(GetParam().triangles);
  // A count of 0 leaves the colours unset, which is allowed; once set, there must be one for each
  // vertex.
  if (GetParam().colors) mesh.SetColors(std::vector<Color>(GetParam().colors, Color(1.0f)));
  const std::string problem = mesh.Problem();
  if (GetParam().fragment.empty()) {
    EXPECT_EQ(problem, "");
  } else {
    EXPECT_NE(problem.find("\"Skidmarks\""), std::string::npos) << problem;
    EXPECT_NE(problem.find(GetParam().fragment), std::string::npos) << problem;
  }
}

const std::vector<glm::vec3> kTriangle = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
// A mesh with no data at all has no problem. Index 3 is the first one past the three corners.
INSTANTIATE_TEST_SUITE_P(Cases, MeshProblemTest,
                         ::testing::Values(ProblemCase{kTriangle, {0, 1, 2}, 3, ""},
                                           ProblemCase{{}, {}, 0, ""},
                                           ProblemCase{kTriangle, {0, 1, 3}, 0, "index 3"},
                                           ProblemCase{kTriangle, {0, 1}, 0, "multiple of three"},
                                           ProblemCase{kTriangle, {0, 1, 2}, 2, "colours"}));

TEST(MeshTest, ChangesCountAndACopyIsANewMesh) {
  Mesh mesh;
  const auto first = mesh.version();
  mesh.SetVertices(kTriangle);
  EXPECT_GT(mesh.version(), first);
  EXPECT_EQ(mesh.bounds().max(), glm::vec3(1, 1, 0));
  const Mesh copy(mesh);
  EXPECT_NE(copy.id(), mesh.id());
  EXPECT_EQ(copy.vertices(), mesh.vertices());
}

TEST(MeshTest, RecalculatedNormalsFollowTheWinding) {
  Mesh mesh;
  // Clockwise seen from above in the left-handed world: the face looks up.
  mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
  mesh.SetTriangles({0, 1, 2});
  // The edges from the first corner are (0, 0, 1) and (1, 0, 0); their cross product in that order
  // is (0, 1, 0).
  mesh.RecalculateNormals();
  EXPECT_EQ(mesh.normals()[0], glm::vec3(0, 1, 0));
}

}  // namespace
}  // namespace gorvak
