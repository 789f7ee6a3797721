#include "RenderFixture.h"

namespace gorvak::testing {
namespace {

// A round shape seen small is drawn with half its segments, in the camera's
// view and in the sun's; near, it keeps them all. Boxes have nothing to
// lose. The view is 120 pixels high with a 60 degree field of view: about
// 104 pixels per metre at 1 m, so a unit shape (radius about 0.9 m) is
// coarse beyond about 4 m.
using CoarseShapesTest = RenderFixture;

struct DetailCase {
  const char* what;
  PrimitiveType type;
  float distance;  // from the eye, straight ahead
  bool coarse;
};

std::int64_t TrianglesOf(PrimitiveType type) {
  return static_cast<std::int64_t>(Primitives::Get(type)->triangleCount());
}

TEST_F(CoarseShapesTest, RoundShapesSeenSmallLoseHalfTheirSegments) {
  const DetailCase cases[] = {
      {"a near cylinder", PrimitiveType::Cylinder, 3.0f, false},
      {"a far cylinder", PrimitiveType::Cylinder, 30.0f, true},
      {"a far cone", PrimitiveType::Cone, 30.0f, true},
      {"a far sphere", PrimitiveType::Sphere, 30.0f, true},
      {"a far capsule", PrimitiveType::Capsule, 30.0f, true},
      {"a far box", PrimitiveType::Box, 30.0f, false},
  };
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 1});
  camera->farClipPlane = 500.0f;
  for (const DetailCase& c : cases) {
    SCOPED_TRACE(c.what);
    MeshRenderer* shape = MakeShape(c.type, {0, 0, c.distance}, Color(1, 1, 1, 1));
    engine_->Step();
    const std::int64_t full = TrianglesOf(c.type);
    const Mesh* coarser = Primitives::Coarser(*Primitives::Get(c.type));
    const std::int64_t expected = c.coarse ? static_cast<std::int64_t>(coarser->triangleCount()) : full;
    if (c.coarse) {
      EXPECT_LE(expected * 2, full + 16) << "half the segments, the caps' centres aside";
    }
    EXPECT_EQ(renderer_->stats().triangles, expected);
    world().Destroy(&shape->gameObject());
    engine_->Step();
  }
}

TEST_F(CoarseShapesTest, TheSunsViewTakesTheDetailTheCameraSees) {
  MakeSun({50, -30, 0});
  Camera* camera = MakeCamera({0, 2, 0}, {0, 1, 20});
  camera->farClipPlane = 500.0f;
  MakeShape(PrimitiveType::Plane, {0, 0, 20}, Color(1, 1, 1, 1));
  MakeShape(PrimitiveType::Cylinder, {0, 1, 20}, Color(1, 1, 1, 1));
  engine_->Step();
  const std::int64_t coarse =
      static_cast<std::int64_t>(Primitives::Coarser(*Primitives::Get(PrimitiveType::Cylinder))->triangleCount());
  const std::int64_t plane = static_cast<std::int64_t>(Primitives::Get(PrimitiveType::Plane)->triangleCount());
  // The plane and the coarse cylinder in the camera's view, and again in the sun's.
  EXPECT_EQ(renderer_->stats().triangles, 2 * (plane + coarse));
}

}  // namespace
}  // namespace gorvak::testing
