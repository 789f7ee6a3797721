#include "RenderFixture.h"

namespace gorvak::testing {
namespace {

// A surface that would cover less than a pixel is left out of the camera's
// view; the same surface nearer, or larger, is drawn. The view is 120 pixels
// high with a 60 degree field of view: about 104 pixels per metre at 1 m.
using ScreenSizeCullingTest = RenderFixture;

struct SizeCase {
  const char* what;
  float scale;     // of a unit box
  float distance;  // from the eye, straight ahead
  bool orthographic;
  bool drawn;
};

TEST_F(ScreenSizeCullingTest, SpecksSmallerThanAPixelAreNotDrawn) {
  const SizeCase cases[] = {
      {"a 10 cm box at 10 m covers pixels", 0.1f, 10.0f, false, true},
      {"the same box at 60 m is a speck", 0.1f, 60.0f, false, false},
      {"a 2 m box at 60 m covers pixels", 2.0f, 60.0f, false, true},
      {"an orthographic view keeps sizes whatever the distance", 0.1f, 60.0f, true, true},
  };
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 1});
  camera->farClipPlane = 500.0f;
  camera->orthographicSize = 5.0f;
  MeshRenderer* box = MakeShape(PrimitiveType::Box, {0, 0, 10}, Color(1, 1, 1, 1));
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.what);
    camera->orthographic = c.orthographic;
    box->transform().SetPosition({0, 0, c.distance});
    box->transform().SetLocalScale(glm::vec3(c.scale));
    engine_->Step();
    EXPECT_EQ(renderer_->stats().visibleRenderers, c.drawn ? 1 : 0);
  }
}

}  // namespace
}  // namespace gorvak::testing
