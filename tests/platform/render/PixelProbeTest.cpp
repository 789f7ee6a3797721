/*
 * Draws small scenes with the real renderer and judges them by the colours of a few pixels. A test
 * places cameras and shapes through the fixture, draws with Frame and looks up points with Probe,
 * given as fractions of the picture from its top left corner; Near compares colours with some
 * tolerance. Many tests change one setting and draw again, so that the difference can come only
 * from it. Others read the renderer's counts, a texture drawn into, or the picture files that the
 * capture writes.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "TestTempDir.h"
#include "platform/TestLayers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostEffects.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/Texture.h"
#include "platform/render/TrailRenderer.h"

namespace gorvak::testing {
namespace {

using PixelProbeTest = RenderFixture;

TEST_F(PixelProbeTest, SkyFillsTheTopAndTheGroundTheBottom) {
  MakeCamera({0, 2, 0}, {0, 2, 10}, CameraClear::Skybox);
  MakeShape(PrimitiveType::Plane, {0, 0, 0}, Color(0.2f, 0.8f, 0.2f, 1.0f), 0, false, 100.0f);
  const Image& frame = Frame();
  // The camera looks level, so the horizon crosses the middle of the picture and the two probes
  // lie well away from it.
  const Color sky = Probe(frame, 0.5f, 0.05f);
  const Color ground = Probe(frame, 0.5f, 0.95f);
  EXPECT_GT(sky.b, sky.r);
  EXPECT_GT(sky.b, 0.5f);
  EXPECT_TRUE(Near(ground, Color(0.2f, 0.8f, 0.2f, 1.0f)));
}

TEST_F(PixelProbeTest, FogBlendsTowardItsColourWithDistance) {
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
  RenderSettings::fogStartDistance = 0.0f;
  RenderSettings::fogEndDistance = 100.0f;
  MakeCamera({0, 0, 0}, {0, 0, 1});
  // A white board whose face is 10 m away, then 70 m.
  MeshRenderer* board = MakeShape(PrimitiveType::Box, {0, 0, 11}, Color(1.0f), 0, false, 2.0f);
  const Color nearBoard = Probe(Frame(), 0.5f, 0.5f);
  board->transform().SetPosition({0, 0, 71});
  const Color farBoard = Probe(Frame(), 0.5f, 0.5f);
  // At 10 of 100 m the fog takes a tenth: green and blue fall to 0.9, while red stays 1 as fog and
  // board both have it. At 70 m they keep 0.3.
  EXPECT_TRUE(Near(nearBoard, Color(1.0f, 0.9f, 0.9f, 1.0f)));
  EXPECT_TRUE(Near(farBoard, Color(1.0f, 0.3f, 0.3f, 1.0f)));
  RenderSettings::fog = false;
  EXPECT_TRUE(Near(Probe(Frame(), 0.5f, 0.5f), Color(1.0f))) << "without fog the far board is white";
}

struct MaskCase {
  std::uint32_t mask;
  bool seen;
};

class CullingMaskTest : public RenderFixture, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(CullingMaskTest, TheMaskDecidesWhetherALayerShows) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 1});
  // The box is on the enemies' layer, so what counts is whether the mask has that bit; without it
  // the black background shows.
  camera->cullingMask = GetParam().mask;
  MakeShape(PrimitiveType::Box, {0, 0, 5}, Color(0.0f, 0.0f, 1.0f, 1.0f), TestLayers::kEnemies);
  const Color center = Probe(Frame(), 0.5f, 0.5f);
  EXPECT_TRUE(Near(center, GetParam().seen ? Color(0, 0, 1, 1) : Color(0, 0, 0, 1)));
}

INSTANTIATE_TEST_SUITE_P(Layers, CullingMaskTest,
                         ::testing::Values(MaskCase{Layers::kEverything, true},
                                           MaskCase{Layers::kEverything & ~Layers::Bit(TestLayers::kEnemies), false},
                                           MaskCase{Layers::Bit(TestLayers::kEnemies), true},
                                           MaskCase{Layers::Bit(TestLayers::kDefault), false}));

TEST_F(PixelProbeTest, ALayersCullingDistanceDropsFarObjectsOnly) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 1});
  camera->layerCullSpherical = true;
  // Only this layer gets a limit; the other layers are bounded by the far plane alone.
  camera->layerCullDistances[TestLayers::kBuildings] = 20.0f;
  MeshRenderer* box = MakeShape(PrimitiveType::Box, {0, 0, 10}, Color(0, 1, 0, 1), TestLayers::kBuildings, false, 2.0f);
  EXPECT_TRUE(Near(Probe(Frame(), 0.5f, 0.5f), Color(0, 1, 0, 1))) << "a building within 20 m";
  box->transform().SetPosition({0, 0, 30});
  EXPECT_TRUE(Near(Probe(Frame(), 0.5f, 0.5f), Color(0, 0, 0, 1))) << "the same building at 30 m";
  // The box stays at 30 m, so its return shows that the limit belongs to the layer and not to the
  // object or the distance.
  box->gameObject().SetLayer(TestLayers::kDefault);
  EXPECT_TRUE(Near(Probe(Frame(), 0.5f, 0.5f), Color(0, 1, 0, 1))) << "another layer at 30 m";
}

TEST_F(PixelProbeTest, ACameraDrawsOnlyItsViewportRectangle) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 1});
  camera->backgroundColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
  camera->rect = ViewportRect{0.0f, 0.0f, 0.5f, 0.5f};
  MakeShape(PrimitiveType::Box, {0, 0, 5}, Color(0, 1, 0, 1), 0, false, 0.5f);
  const Image& frame = Frame();
  // The rectangle starts at the bottom left; the picture's rows start at the top.
  EXPECT_TRUE(Near(Probe(frame, 0.05f, 0.95f), Color(1, 0, 0, 1)));
  // The rectangle covers the left half and, counted from the top, the rows from 0.5 to 1, so its
  // middle is at (0.25, 0.75).
  EXPECT_TRUE(Near(Probe(frame, 0.25f, 0.75f), Color(0, 1, 0, 1))) << "the box in the middle of the rectangle";
  // The other three quarters stay black: the red clear, too, is kept inside the rectangle.
  EXPECT_TRUE(Near(Probe(frame, 0.75f, 0.25f), Color(0, 0, 0, 1)));
  EXPECT_TRUE(Near(Probe(frame, 0.75f, 0.75f), Color(0, 0, 0, 1)));
  EXPECT_TRUE(Near(Probe(frame, 0.25f, 0.25f), Color(0, 0, 0, 1)));
}

TEST_F(PixelProbeTest, CamerasDrawInDepthOrderAndADepthClearKeepsTheColour) {
  Camera* back = MakeCamera({0, 0, 0}, {0, 0, 1});
  back->depth = -1.0f;
  back->backgroundColor = Color(0, 0, 1, 1);
  // No shape is on this layer, so this camera adds nothing but its blue clear.
  back->cullingMask = Layers::Bit(TestLayers::kSkybox);
  Camera* front = MakeCamera({0, 0, 0}, {0, 0, 1}, CameraClear::Depth);
  front->depth = 1.0f;
  front->cullingMask = Layers::Bit(TestLayers::kDefault);
  MakeShape(PrimitiveType::Box, {0, 0, 5}, Color(0, 1, 0, 1), TestLayers::kDefault);
  const Image& frame = Frame();
  EXPECT_TRUE(Near(Probe(frame, 0.5f, 0.5f), Color(0, 1, 0, 1)));
  // Blue in the corner shows that the second camera, drawing later for its higher depth, cleared
  // the depth and left the colour alone.
  EXPECT_TRUE(Near(Probe(frame, 0.05f, 0.05f), Color(0, 0, 1, 1)));
  front->clearFlags = CameraClear::SolidColor;
  EXPECT_TRUE(Near(Probe(Frame(), 0.05f, 0.05f), Color(0, 0, 0, 1))) << "a full clear hides the earlier camera";
}

TEST_F(PixelProbeTest, AnOrthographicCameraDrawsIntoItsTexture) {
  Camera* radar = MakeCamera({0, 50, 0}, {0, 0, 0});
  radar->orthographic = true;
  radar->orthographicSize = 10.0f;
  radar->cullingMask = Layers::Bit(TestLayers::kMap);
  radar->targetTexture = std::make_shared<RenderTexture>(32, 32, "Radar");
  MakeShape(PrimitiveType::Box, {0, 0, 0}, Color(1, 1, 0, 1), TestLayers::kMap, false, 10.0f);
  MakeShape(PrimitiveType::Box, {7, 0, 7}, Color(0, 1, 1, 1), TestLayers::kDefault, false, 4.0f);
  // The texture is filled as part of a frame, so one has to be drawn before it is read back.
  Frame();
  const Image radarPicture = renderer_->ReadTexture(*radar->targetTexture);
  ASSERT_EQ(radarPicture.width, 32);
  EXPECT_TRUE(Near(radarPicture.At(16, 16), Color(1, 1, 0, 1)));
  EXPECT_TRUE(Near(radarPicture.At(1, 1), Color(0, 0, 0, 1))) << "outside the box, and the other layer unseen";
  // The only camera has the texture as its target, so no camera draws to the screen.
  EXPECT_TRUE(Near(Probe(capture_->lastFrame(), 0.5f, 0.5f), Color(0, 0, 0, 0))) << "nothing on the screen";
}

TEST_F(PixelProbeTest, TheSunLightsFacesTurnedToItAndShadowsTheGroundBelowABox) {
  RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f, 1.0f);
  // The sun shines down at 45 degrees toward the camera, so the box's
  // shadow falls on the ground in front of it.
  MakeSun({45, 180, 0});
  MakeCamera({0, 12, -12}, {0, 0, 0});
  MakeShape(PrimitiveType::Plane, {0, 0, 0}, Color(1.0f), 0, true, 10.0f);
  MakeShape(PrimitiveType::Box, {0, 2, 0}, Color(1.0f), 0, true, 2.0f);
  const Image& frame = Frame();
  const Color boxTop = Probe(frame, 0.5f, 0.38f);
  const Color boxFront = Probe(frame, 0.5f, 0.45f);
  const Color openGround = Probe(frame, 0.1f, 0.9f);
  // The front is turned away from the sun and has the ambient 0.2 alone, while the top gets
  // sunlight on top of that.
  EXPECT_GT(boxTop.r, boxFront.r + 0.3f) << "the top faces the sun, the front does not";
  EXPECT_GT(openGround.r, 0.9f);
  // The box spans y from 1 to 3 and z from -1 to 1, so at 45 degrees its shadow covers the ground
  // from z = -4 to 0. This probe meets the ground at about z = -2.5, where only ambient light is
  // left.
  const Color shaded = Probe(frame, 0.5f, 0.6f);
  EXPECT_LT(shaded.r, 0.4f);
  QualitySettings::SetQualityLevel(QualitySettings::Find("Fastest"));
  EXPECT_GT(Probe(Frame(), 0.5f, 0.6f).r, 0.9f) << "no shadows at the fastest level";
}

TEST_F(PixelProbeTest, TheVignetteDarkensTheCornersOnlyWhereQualityAllowsEffects) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 1});
  camera->backgroundColor = Color(0.8f, 0.8f, 0.8f, 1.0f);
  // The effect is a component on the camera's own object, and its full intensity makes the corners
  // clearly darker.
  Vignette* vignette = camera->gameObject().AddComponent<Vignette>();
  vignette->intensity = 1.0f;
  const Image simple = Frame();
  EXPECT_TRUE(Near(Probe(simple, 0.0f, 0.0f), Color(0.8f, 0.8f, 0.8f, 1.0f)));
  QualitySettings::SetQualityLevel(QualitySettings::Find("Fantastic"));
  const Image fantastic = Frame();
  EXPECT_LT(Probe(fantastic, 0.0f, 0.0f).r, 0.4f);
  // The middle keeps its colour, so the whole picture has not simply become darker.
  EXPECT_TRUE(Near(Probe(fantastic, 0.5f, 0.5f), Color(0.8f, 0.8f, 0.8f, 1.0f)));
  vignette->SetEnabled(false);
  EXPECT_TRUE(Near(Probe(Frame(), 0.0f, 0.0f), Color(0.8f, 0.8f, 0.8f, 1.0f))) << "the camera's effects are off";
}

TEST_F(PixelProbeTest, GlassBlendsWithWhatIsBehindIt) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 1});
  camera->backgroundColor = Color(0, 0, 1, 1);
  MeshRenderer* glass = MakeShape(PrimitiveType::Box, {0, 0, 5}, Color(1, 0, 0, 0.5f));
  glass->material().blendMode = BlendMode::Transparent;
  // Half of the red glass and half of the blue background: (0.5, 0, 0.5).
  EXPECT_TRUE(Near(Probe(Frame(), 0.5f, 0.5f), Color(0.5f, 0.0f, 0.5f, 1.0f)));
}

TEST_F(PixelProbeTest, MovingTheTextureOffsetScrollsTheTexture) {
  Image stripes(2, 1);
  stripes.Set(0, 0, Color(1, 0, 0, 1));
  stripes.Set(1, 0, Color(0, 0, 1, 1));
  auto texture = std::make_shared<Texture>(stripes, "Stripes");
  // Without smoothing between the two pixels each probe finds pure red or pure blue.
  texture->filter = TextureFilter::Point;
  MakeCamera({0, 10, 0}, {0, 0, 0});
  MeshRenderer* track = MakeShape(PrimitiveType::Plane, {0, 0, 0}, Color(1.0f), 0, false, 2.0f);
  track->material().mainTexture = texture;
  // Slightly left of the middle, to keep off a border between the stripes.
  const Color before = Probe(Frame(), 0.45f, 0.5f);
  // The texture is two stripes wide, so half of it is exactly one stripe.
  track->material().mainTextureOffset = glm::vec2(0.5f, 0.0f);
  const Color after = Probe(Frame(), 0.45f, 0.5f);
  // Either stripe may lie here first; what matters is that the other one replaces it.
  EXPECT_TRUE(Near(before, Color(1, 0, 0, 1)) || Near(before, Color(0, 0, 1, 1)));
  EXPECT_FALSE(Near(before, after)) << "half a texture along, the other stripe shows";
}

TEST_F(PixelProbeTest, AMeshChangedAtRunTimeIsDrawnAnew) {
  MakeCamera({0, 0, 0}, {0, 0, 1});
  MeshRenderer* renderer = MakeShape(PrimitiveType::Box, {0, 0, 5}, Color(1.0f));
  // This mesh belongs to the one filter, so colouring it must not reach other boxes; the last
  // check of the test looks at the shared one.
  const MeshPtr& mesh = renderer->gameObject().GetComponent<MeshFilter>()->mesh();
  mesh->SetColors(std::vector<Color>(mesh->vertexCount(), Color(0, 1, 0, 1)));
  EXPECT_TRUE(Near(Probe(Frame(), 0.5f, 0.5f), Color(0, 1, 0, 1)));
  // The mesh has been drawn by now, so magenta appears only if the renderer notices the change and
  // does not go on with the data it had.
  mesh->SetColors(std::vector<Color>(mesh->vertexCount(), Color(1, 0, 1, 1)));
  EXPECT_TRUE(Near(Probe(Frame(), 0.5f, 0.5f), Color(1, 0, 1, 1)));
  // The shared box must still have no vertex colours: an empty list is turned into white, which
  // passes, and any other into black, which fails.
  EXPECT_TRUE(Near(Primitives::Get(PrimitiveType::Box)->colors().empty() ? Color(1.0f) : Color(0.0f), Color(1.0f)))
      << "the shared box is untouched";
}

TEST_F(PixelProbeTest, ParticlesAndTrailsAreDrawnFacingTheCamera) {
  MakeCamera({0, 0, 0}, {0, 0, 1});
  GameObject* sparks = world().CreateObject("Sparks");
  sparks->transform().SetPosition({0, 0, 5});
  auto* system = sparks->AddComponent<ParticleSystem>();
  system->rateOverTime = 0.0f;
  system->startSpeed = {0.0f, 0.0f};
  system->startSize = {2.0f, 2.0f};
  system->startColor = Color(1.0f, 0.5f, 0.0f, 1.0f);
  system->shape = ParticleShape::Point;
  system->Emit(1);
  const Image first = Frame();
  EXPECT_GT(Probe(first, 0.5f, 0.5f).r, 0.8f) << "the middle of the soft dot";
  // At 5 m the view reaches about 2.9 m up from its middle and the dot only 1 m, so this point
  // lies above it.
  EXPECT_TRUE(Near(Probe(first, 0.5f, 0.1f), Color(0, 0, 0, 1)));
  // Removes the dot, which would otherwise still be in the middle where the trail is probed; with
  // a rate of 0 no new one follows.
  system->Clear();
  GameObject* rocket = world().CreateObject("Rocket");
  auto* trail = rocket->AddComponent<TrailRenderer>();
  trail->startWidth = trail->endWidth = 1.0f;
  trail->startColor = trail->endColor = Color(0, 1, 0, 1);
  trail->blendMode = BlendMode::Transparent;
  trail->time = 5.0f;
  // A frame is drawn at each stop, so that the trail takes in the positions one after another.
  // They make a band from x = -3 to 3, and the 5 s it lasts keep its start from fading away
  // meanwhile.
  for (const float x : {-3.0f, 0.0f, 3.0f}) {
    rocket->transform().SetPosition({x, 0, 6});
    Frame();
  }
  EXPECT_TRUE(Near(Probe(capture_->lastFrame(), 0.5f, 0.5f), Color(0, 1, 0, 1)));
  // The band is 1 m wide and crosses the middle of the view, so a point this high is clear of it.
  EXPECT_TRUE(Near(Probe(capture_->lastFrame(), 0.5f, 0.2f), Color(0, 0, 0, 1)));
}

TEST_F(PixelProbeTest, ASwitchedOffRendererIsNotDrawn) {
  MakeCamera({0, 0, 0}, {0, 0, 1});
  MeshRenderer* renderer = MakeShape(PrimitiveType::Sphere, {0, 0, 5}, Color(1, 1, 1, 1));
  EXPECT_TRUE(Near(Probe(Frame(), 0.5f, 0.5f), Color(1, 1, 1, 1)));
  renderer->SetEnabled(false);
  EXPECT_TRUE(Near(Probe(Frame(), 0.5f, 0.5f), Color(0, 0, 0, 1)));
}

TEST_F(PixelProbeTest, ManyBoxesSharingAMeshTakeFewDrawCalls) {
  MakeCamera({0, 30, -60}, {0, 0, 40});
  // Forty rows of fifty boxes, 3 m apart, in three shades by i % 3. The boxes share one mesh, so
  // the number of calls must follow the shades and not the 2000 objects.
  for (int i = 0; i < 2000; ++i) {
    MakeShape(PrimitiveType::Box, {(i % 50) * 3.0f - 75.0f, 0, (i / 50) * 3.0f}, Color(0.5f + (i % 3) * 0.2f), 0,
              true);
  }
  Frame();
  EXPECT_GT(renderer_->stats().visibleRenderers, 1000);
  EXPECT_LE(renderer_->stats().drawCalls, 10);
  // A box has 12 triangles, so this holds the count to at least a thousand boxes really drawn,
  // however few the calls.
  EXPECT_GE(renderer_->stats().triangles, 12 * 1000);
}

TEST_F(PixelProbeTest, AScreenshotIsWrittenAsAPictureOfTheFrame) {
  MakeCamera({0, 0, 0}, {0, 0, 1})->backgroundColor = Color(0, 1, 0, 1);
  const test::TestTempDir folder("render-shot");
  const std::string path = (folder.path() / "shot.png").string();
  // The 2 asks for the second frame from now, so the picture is still pending after the first.
  capture_->RequestScreenshot(path, 2);
  Frame();
  EXPECT_TRUE(capture_->screenshotPending()) << "not before its frame";
  Frame();
  EXPECT_FALSE(capture_->screenshotPending());
  EXPECT_EQ(capture_->screenshotError(), "");
  const Image picture = LoadImageFile(path);
  EXPECT_EQ(picture.width, kWidth);
  EXPECT_EQ(picture.height, kHeight);
  EXPECT_TRUE(Near(picture.At(3, 3), Color(0, 1, 0, 1)));
}

TEST_F(PixelProbeTest, ThePictureKeyWritesTheNextFrameToThePicturesDirectory) {
  MakeCamera({0, 0, 0}, {0, 0, 1})->backgroundColor = Color(1, 0, 1, 1);
  // A folder of this run's own: a fixed name is shared with any other test
  // run on the machine, which may empty it under this one.
  const test::TestTempDir folder("pictures-key");
  const std::filesystem::path pictures = folder.path();
  const char* before = std::getenv("XDG_PICTURES_DIR");
  // Copied before the variable is set, since setenv may make the pointer from getenv invalid. The
  // pointer itself is later used only to tell whether there was a value.
  const std::string kept = before ? before : "";
  setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
  capture_->SaveNextFrameToPictures();
  Frame();
  // A second frame shows that one key press does not go on writing pictures.
  Frame();
  // Put back before the checks, because a failing ASSERT leaves the test at once. A variable that
  // was not set is removed again, as an empty one is not the same.
  if (before) {
    setenv("XDG_PICTURES_DIR", kept.c_str(), 1);
  } else {
    unsetenv("XDG_PICTURES_DIR");
  }
  std::vector<std::filesystem::path> written;
  // The picture goes into a folder inside the pictures directory; if nothing had made that folder,
  // the iterator would throw and the test fail.
  for (const auto& entry : std::filesystem::directory_iterator(pictures / "Gorvak")) written.push_back(entry.path());
  ASSERT_EQ(written.size(), 1u) << "one picture for one key press";
  EXPECT_EQ(written.front().extension(), ".png");
  EXPECT_TRUE(Near(LoadImageFile(written.front().string()).At(5, 5), Color(1, 0, 1, 1)));
}

}  // namespace
}  // namespace gorvak::testing
