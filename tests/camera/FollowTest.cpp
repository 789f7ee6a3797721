/*
 * Steps the follow camera through simulated frames and checks where the view ends up, how it is
 * turned and what is left of its shake. A test switches to a named set with UpdateSettings, then
 * edits the live records behind data(), follow() or script(), or moves the target, and calls
 * Frames so that the change takes effect. The switch has to come before the edits, because it
 * fills those records from the set. Expected values count on 60 frames a second.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "data/GameLayers.h"
#include "platform/core/Layers.h"

namespace gorvak::test {
namespace {

using FollowTest = CameraFixture;

struct WallCase {
  const char* name;
  int layer;
  bool blocks;
};

class WallRayTest : public CameraFixture, public ::testing::WithParamInterface<WallCase> {};

// The hero at the origin: the look-at point at (0, 1, 2), the wanted camera
// point at (0, 3, -5). A wall across z = -2 stands between them.
TEST_P(WallRayTest, OnlyGroundAndWallLayersPullTheCameraIn) {
  CameraManager::Get().UpdateSettings("Near", Hero());
  // The wall is 1 thick and centred on z = -2.5, so it fills z from -3 to -2. At 10 wide and high
  // it leaves the ray no way past its edges.
  Wall(glm::vec3(0.0f, 2.0f, -2.5f), glm::vec3(10.0f, 10.0f, 1.0f), GetParam().layer);
  Frames(1);
  const glm::vec3 from(0.0f, 1.0f, 2.0f);
  const glm::vec3 wanted(0.0f, 3.0f, -5.0f);
  const glm::vec3 dir = glm::normalize(wanted - from);
  if (!GetParam().blocks) {
    EXPECT_TRUE(Near3(view().position(), wanted));
    EXPECT_FLOAT_EQ(lens().nearClipPlane, 0.5f);
    return;
  }
  // The ray meets the wall's face at z = -2.
  const float hitDistance = (-2.0f - from.z) / dir.z;
  // From the look-at point to the wanted one is (0, 2, -7), about 7.28 long. The face is 4 away in
  // z, which makes hitDistance about 4.16 and the hit about (0, 2.14, -2).
  const glm::vec3 hit = from + dir * hitDistance;
  EXPECT_TRUE(Near3(view().position(), hit - dir * 0.25f, 1e-2f));
  EXPECT_LE(lens().nearClipPlane, 0.25f);
  EXPECT_GT(view().position().z, -2.0f) << "the camera stays on the target's side of the wall";
  // The look-at point went back by as much as the camera came in.
  const float pulledIn = glm::length(wanted - from) - hitDistance;
  // pulledIn is about 7.28 - 4.16 = 3.12, which puts the look-at point near (0, 0.14, 5). As both
  // points slide along one line, the direction of view stays the same however close the wall is.
  EXPECT_TRUE(Near3(follow().cameraLookAt->transform().position(), from - dir * pulledIn, 1e-2f));
}

INSTANTIATE_TEST_SUITE_P(Layers, WallRayTest,
                         ::testing::Values(WallCase{"Default", GameLayers::kDefault, true},
                                           WallCase{"Buildings", GameLayers::kBuildings, true},
                                           WallCase{"Destructibles", GameLayers::kDestructibles, true},
                                           WallCase{"Enemies", GameLayers::kEnemies, false},
                                           WallCase{"Vehicles", GameLayers::kVehicles, false},
                                           WallCase{"Hero", GameLayers::kGorvak, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FollowTest, WithoutWallRaysAWallIsIgnored) {
  CameraManager::Get().UpdateSettings("Fixed", Hero());
  Wall(glm::vec3(0.0f, 2.0f, -2.5f), glm::vec3(10.0f, 10.0f, 1.0f), GameLayers::kBuildings);
  Frames(1);
  EXPECT_TRUE(Near3(view().position(), glm::vec3(0.0f, 2.0f, -5.0f)));
}

TEST_F(FollowTest, ShakeOfThreeRunsOutIn0225SecondsOfFrameTime) {
  CameraManager::Get().UpdateSettings("Near", Hero());
  data().shakeIntensity = 3.0f;
  // The strength falls by 3 / 0.225, about 13.3 a second. After 13 frames some 0.11 is left, and
  // as the next frame would take off 0.22, it has to stop at exactly 0.
  Frames(13);  // 0.2167 s
  EXPECT_GT(data().shakeIntensity, 0.0f);
  Frames(1);  // 0.2333 s
  EXPECT_FLOAT_EQ(data().shakeIntensity, 0.0f);
}

TEST_F(FollowTest, ShakeSwitchedOffLeavesTheStrengthAlone) {
  CameraManager::Get().UpdateSettings("Near", Hero());
  data().shake = false;
  data().shakeIntensity = 3.0f;
  Frames(5);
  EXPECT_FLOAT_EQ(data().shakeIntensity, 3.0f);
}

// A camera without look input keeps its pivot as the rig left it; a shake
// only tilts the frame's aim and never adds up in the rig.
TEST_F(FollowTest, ShakeTiltsTheAimOnlyForItsFrame) {
  CameraManager::Get().UpdateSettings("Fixed", Hero());
  Frames(1);
  const glm::vec3 calmForward = view().forward();
  data().shakeIntensity = 8.0f;
  Frames(1);
  EXPECT_GT(glm::length(view().forward() - calmForward), 1e-3f) << "the shake shows";
  const glm::quat pivot = follow().cameraTarget->transform().localRotation();
  // The absolute value is needed because a quaternion and its negative are the same rotation, so a
  // dot product of -1 also means an unturned pivot.
  EXPECT_NEAR(std::abs(glm::dot(pivot, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))), 1.0f, 1e-5f);
  Frames(40);  // 8 degrees run out in 0.6 s
  EXPECT_FLOAT_EQ(data().shakeIntensity, 0.0f);
  EXPECT_TRUE(Near3(view().forward(), calmForward));
}

TEST_F(FollowTest, ACameraOnRealTimeShakesOutWhileTheGameStandsStill) {
  // This test and the next are a pair. "Paused" counts real time, so 14 frames bring 3 down to 0
  // even at a time scale of 0; "Near" counts game time, which does not advance, and keeps the full
  // 3.
  CameraManager::Get().UpdateSettings("Paused", Hero());
  Time::SetTimeScale(0.0f);
  data().shakeIntensity = 3.0f;
  Frames(14);
  EXPECT_FLOAT_EQ(data().shakeIntensity, 0.0f);
}

TEST_F(FollowTest, ACameraOnGameTimeKeepsItsShakeWhileTheGameStandsStill) {
  CameraManager::Get().UpdateSettings("Near", Hero());
  Time::SetTimeScale(0.0f);
  data().shakeIntensity = 3.0f;
  Frames(14);
  EXPECT_FLOAT_EQ(data().shakeIntensity, 3.0f);
}

struct LookCase {
  const char* name;
  float input;
  bool invert;
  float expected;
};

class VerticalLookTest : public CameraFixture, public ::testing::WithParamInterface<LookCase> {};

// "Look" allows -30 to 50 degrees; each frame adds the input.
TEST_P(VerticalLookTest, TheVerticalAngleStaysWithinItsLimits) {
  CameraManager::Get().UpdateSettings("Near", Hero());
  CameraManager::Get().AllowInput(true);
  GameData::Get().invertMouse = GetParam().invert;
  // Ten frames of 2 make 20, inside the limits; ten of 20 would make 200 and stop at 50. Inverting
  // flips the sign before the limits apply, so -20 inverted ends at 50 and not at -30.
  Look(0.0f, GetParam().input);
  Frames(10);
  EXPECT_FLOAT_EQ(script().mouseSettings->y, GetParam().expected);
  const float pitch = follow().cameraTarget->transform().localEulerAngles().x;
  // A downward or upward tilt may be read back as an angle near 360: -20 arrives as 340 and has to
  // be unwrapped before it is compared.
  const float wrapped = pitch > 180.0f ? pitch - 360.0f : pitch;
  EXPECT_NEAR(wrapped, -GetParam().expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Inputs, VerticalLookTest,
                         ::testing::Values(LookCase{"Within", 2.0f, false, 20.0f},
                                           LookCase{"AtTheTop", 20.0f, false, 50.0f},
                                           LookCase{"AtTheBottom", -20.0f, false, -30.0f},
                                           LookCase{"Inverted", 2.0f, true, -20.0f},
                                           LookCase{"InvertedToTheTop", -20.0f, true, 50.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FollowTest, WithoutLimitsTheVerticalAngleStaysLevel) {
  CameraManager::Get().UpdateSettings("Near", Hero());
  CameraManager::Get().AllowInput(true);
  // A limit pair of (0, 0) leaves the angle no room instead of freeing it; three frames of 5 would
  // otherwise add up to 15.
  script().mouseSettings->mouseLookYLimit = glm::vec2(0.0f);
  Look(0.0f, 5.0f);
  Frames(3);
  EXPECT_FLOAT_EQ(script().mouseSettings->y, 0.0f);
}

TEST_F(FollowTest, LookInputIsReadOnlyWhileAllowed) {
  CameraManager::Get().UpdateSettings("Near", Hero());
  Look(3.0f, 3.0f);
  Frames(3);
  EXPECT_FLOAT_EQ(script().mouseSettings->y, 0.0f);
  EXPECT_FLOAT_EQ(script().mouseSettings->x, 0.0f);
}

TEST_F(FollowTest, ThePlayersSensitivityScalesBothAxes) {
  CameraManager::Get().UpdateSettings("Near", Hero());
  CameraManager::Get().AllowInput(true);
  GameData::Get().mouseSensitivity = 0.5f;
  Look(4.0f, 4.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(script().mouseSettings->x, 4.0f * 2.0f * 0.5f);  // set factor 2
  EXPECT_FLOAT_EQ(script().mouseSettings->y, 4.0f * 1.0f * 0.5f);
}

TEST_F(FollowTest, ATouchStickSetsTheAngleAgainstWhereItRested) {
  GameData::Get().mobile = true;
  CameraManager::Get().UpdateSettings("Near", Hero());
  CameraManager::Get().AllowInput(true);
  script().mouseSettings->y = 10.0f;
  // A stick at rest stores the current angle as the base for the next push. Without this frame the
  // push below would not be measured from 10.
  Look(0.0f, 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(script().mouseSettings->storedY, 10.0f);
  Look(0.0f, 0.5f);  // goal 10 + 0.5 * 30 = 25
  Frames(1);
  // Each frame leaves 0.7 of the gap to the goal, so the first step from 10 towards 25 ends at
  // 14.5. Forty more frames shrink the gap far below the tolerance.
  EXPECT_FLOAT_EQ(script().mouseSettings->y, 25.0f + (10.0f - 25.0f) * 0.7f);
  Frames(40);
  EXPECT_NEAR(script().mouseSettings->y, 25.0f, 1e-3f);
  Look(0.0f, 0.0f);
  Frames(1);
  EXPECT_NEAR(script().mouseSettings->y, 25.0f, 1e-3f) << "releasing keeps the angle";
  EXPECT_NEAR(script().mouseSettings->storedY, 25.0f, 1e-3f);
}

// The pivot rides on the target: it is re-parented once and the yaw the
// look input gives it adds up over the frames.
TEST_F(FollowTest, APivotOnTheTargetKeepsItsYaw) {
  GameObject* hero = Hero(glm::vec3(3.0f, 0.0f, 0.0f));
  CameraManager::Get().UpdateSettings("Riding", hero);
  CameraManager::Get().AllowInput(true);
  Look(5.0f, 0.0f);  // 10 degrees a frame
  Frames(3);
  Transform& pivot = follow().cameraTarget->transform();
  EXPECT_EQ(pivot.gameObject().parent(), hero);
  EXPECT_NEAR(pivot.localEulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(FollowTest, APivotOnTheTargetTurnsWithIt) {
  GameObject* car = Hero(glm::vec3(0.0f));
  CameraManager::Get().UpdateSettings("Riding", car);
  car->transform().SetEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
  Frames(1);
  // Behind a car facing +X is -X.
  EXPECT_TRUE(Near3(view().position(), glm::vec3(-5.0f, 2.0f, 0.0f)));
}

// The up the camera is turned with: world up, the pivot's own, or a blend
// that moves towards the pivot's by targetUpLerp each frame.
struct UpCase {
  const char* name;
  bool useTargetUp;
  bool lerp;
  int frames;
  float towardsPivot;  // share of the pivot's up in the up used
};

// gtest prints a failing case through this operator; without it the struct would show up as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const UpCase& c) { return os << c.name; }

class TargetUpTest : public CameraFixture, public ::testing::WithParamInterface<UpCase> {};

TEST_P(TargetUpTest, TheCameraIsTurnedWithTheUpItsSettingsChoose) {
  const UpCase& c = GetParam();
  GameObject* jet = Hero(glm::vec3(0.0f));
  CameraManager::Get().UpdateSettings("Riding", jet);
  follow().useTargetUp = c.useTargetUp;
  follow().lerp = c.lerp;
  follow().lerpMultiplier = glm::vec3(60.0f);  // at 60 frames a second the position settles at once
  // Half of the remaining way is covered per frame, starting from world up: the share is 0.5 after
  // one frame and 0.5 + 0.5 * 0.5 = 0.75 after two, as in the blended rows.
  follow().targetUpLerp = 0.5f;
  follow().previousUp = glm::vec3(0.0f, 1.0f, 0.0f);
  jet->transform().SetEulerAngles(glm::vec3(0.0f, 0.0f, 90.0f));  // on its side
  Frames(c.frames);
  const glm::vec3 pivotUp = follow().cameraTarget->transform().up();
  // With a pivot that had not rolled, its up would equal world up and the rows could no longer be
  // told apart, so the test stops here in that case.
  ASSERT_LT(glm::dot(pivotUp, glm::vec3(0.0f, 1.0f, 0.0f)), 0.1f) << "the pivot rolled with the jet";
  const glm::vec3 up = glm::mix(glm::vec3(0.0f, 1.0f, 0.0f), pivotUp, c.towardsPivot);
  if (c.useTargetUp && c.lerp) {
    // previousUp holds the plain mix, not brought to length 1. With the pivot's up at about (-1,
    // 0, 0), one frame leaves (-0.5, 0.5, 0), which is only about 0.71 long.
    EXPECT_TRUE(Near3(follow().previousUp, up, 1e-4f));
  }
  // Looking along its forward, the camera's up is that up made square to it.
  const glm::vec3 forward = view().forward();
  const glm::vec3 expected = glm::normalize(up - glm::dot(up, forward) * forward);
  EXPECT_TRUE(Near3(view().up(), expected, 1e-3f)) << view().up().x << " " << view().up().y << " " << view().up().z;
}

INSTANTIATE_TEST_SUITE_P(Follow, TargetUpTest,
                         ::testing::Values(UpCase{"WorldUp", false, false, 1, 0.0f},
                                           UpCase{"PivotUp", true, false, 1, 1.0f},
                                           UpCase{"BlendedOneFrame", true, true, 1, 0.5f},
                                           UpCase{"BlendedTwoFrames", true, true, 2, 0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FollowTest, AWorldPivotFollowsTheTargetWithoutTakingItsTurn) {
  GameObject* hero = Hero(glm::vec3(0.0f));
  CameraManager::Get().UpdateSettings("Fixed", hero);
  Frames(1);
  hero->transform().SetPositionAndRotation(glm::vec3(4.0f, 0.0f, 4.0f), EulerDegreesToQuat(glm::vec3(0, 90, 0)));
  Frames(1);
  EXPECT_EQ(follow().cameraTarget->parent(), nullptr);
  // Only the hero's place is added to the offset: (4, 0, 4) + (0, 2, -5). Had his turn counted
  // too, the camera would be at (-1, 2, 4).
  EXPECT_TRUE(Near3(view().position(), glm::vec3(4.0f, 2.0f, -1.0f)));
}

// Switching sets (as bullet time does, and back) keeps where the player
// looks: the world pivot's heading survives the rebuilt rig.
TEST_F(FollowTest, SwitchingSetsKeepsTheHeadingThePlayerLooksAlong) {
  GameObject* hero = Hero(glm::vec3(0.0f));
  CameraManager::Get().UpdateSettings("Near", hero);
  Frames(1);
  const glm::quat turned = EulerDegreesToQuat(glm::vec3(0, 90, 0));
  follow().cameraTarget->transform().SetRotation(turned);
  Frames(1);
  const glm::vec3 lookingAlong = view().forward();
  CameraManager::Get().UpdateSettings("Far");
  Frames(1);
  // The pivot faced +X before the switch, and a dot product of 1 means it still does. A pivot
  // rebuilt without its heading would face +Z and give 0.
  EXPECT_NEAR(glm::dot(follow().cameraTarget->transform().forward(), turned * glm::vec3(0, 0, 1)), 1.0f, 1e-4f);
  CameraManager::Get().UpdateSettings("Near");
  Frames(1);
  EXPECT_NEAR(glm::dot(view().forward(), lookingAlong), 1.0f, 1e-3f) << "the view did not swing round";
}

TEST_F(FollowTest, SmoothingAt15ClosesAQuarterOfTheGapPerFrameAt60Fps) {
  GameObject* hero = Hero(glm::vec3(0.0f));
  CameraManager::Get().UpdateSettings("Smooth", hero);
  Frames(200);
  const glm::vec3 settled = view().position();
  EXPECT_TRUE(Near3(settled, glm::vec3(0.0f, 2.0f, -5.0f), 1e-2f));
  hero->transform().SetPosition(glm::vec3(8.0f, 0.0f, 0.0f));
  Frames(1);
  // 15 / 60 is 0.25 of the gap per frame: the hero jumps by 8, so x reaches 2, and a quarter of
  // the remaining 6 then brings it to 3.5.
  EXPECT_NEAR(view().position().x, 2.0f, 0.05f);
  Frames(1);
  EXPECT_NEAR(view().position().x, 2.0f + 6.0f * 0.25f, 0.05f);
}

TEST_F(FollowTest, ACameraOutOfStateFollowStaysWhereItIs) {
  CameraManager::Get().UpdateSettings("Near", Hero());
  Frames(1);
  const glm::vec3 before = view().position();
  CameraManager::Get().UpdateSettings("Still");
  Hero(glm::vec3(20.0f), "Hero");
  Frames(3);
  EXPECT_TRUE(Near3(view().position(), before));
}

TEST_F(FollowTest, ARigDestroyedWithItsTargetIsBuiltAgain) {
  GameObject* car = Hero(glm::vec3(0.0f));
  CameraManager::Get().UpdateSettings("Riding", car);
  Frames(1);
  // In this set the pivot is a child of the car and is destroyed with it. The frames that follow
  // have to notice the dead reference and build both rig objects again under the same names.
  world().Destroy(car);
  Frames(2);
  ASSERT_TRUE(follow().cameraTarget);
  EXPECT_NE(world().Find("Camera1Target"), nullptr);
  EXPECT_NE(world().Find("Camera1Position"), nullptr);
}

}  // namespace
}  // namespace gorvak::test
