/*
 * Checks how the camera manager makes cameras, switches them between named sets and reads or
 * writes single fields by name. A switch copies the set's values to the camera's follow settings
 * and picks the object to follow; shake and input belong to the camera's data record and survive
 * it. Positions are compared after a frame has run, since the camera moves during the engine's
 * step, while values such as the field of view change at once. The later tests cover the end of
 * all cameras, a camera that is not active, and the audio holder.
 */
#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "audio/AudioManager.h"
#include "data/DataError.h"
#include "platform/core/Log.h"

namespace gorvak::test {
namespace {

using CameraSettingsTest = CameraFixture;

// The rig is made of separate objects named after the camera. The look-at point hangs under the
// target pivot, so it moves and turns along with it.
TEST_F(CameraSettingsTest, TheFirstCameraIsActiveWithTheDefaultSetAndItsRig) {
  EXPECT_EQ(camera_->name(), "Camera1");
  EXPECT_EQ(CameraManager::Get().activeCamera.get(), camera_);
  EXPECT_EQ(data().id, 1);
  EXPECT_EQ(data().settings, "Default");
  for (const char* rig : {"Camera1Target", "Camera1LookAt", "Camera1Position"}) {
    EXPECT_NE(world().Find(rig), nullptr) << rig;
  }
  EXPECT_EQ(world().Find("Camera1LookAt")->parent(), world().Find("Camera1Target"));
}

// Only one camera is to be in use at a time, so a further one is added to the list but its object
// stays inactive. That also hides it from a plain Find.
TEST_F(CameraSettingsTest, ASecondCameraStartsSwitchedOffAndLeavesTheActiveOne) {
  GameObject* second = CameraManager::Get().AddCamera();
  EXPECT_EQ(second->name(), "Camera2");
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(CameraManager::Get().activeCamera.get(), camera_);
  EXPECT_EQ(CameraManager::Get().cameraList.size(), 2u);
}

TEST_F(CameraSettingsTest, SwitchingByNameTakesTheNewOffsetsAndFieldOfView) {
  GameObject* hero = Hero(glm::vec3(10.0f, 0.0f, 0.0f));
  CameraManager::Get().UpdateSettings("Near", hero);
  EXPECT_EQ(data().settings, "Near");
  EXPECT_FLOAT_EQ(lens().fieldOfView, 45.0f);
  Frames(1);
  // Pivot at the hero + (0, 1, 0); camera 2 up and 5 behind it.
  EXPECT_TRUE(Near3(view().position(), glm::vec3(10.0f, 3.0f, -5.0f)));
  // The look-at point is 2 ahead of the pivot, at (10, 1, 2). Seen from the camera at (10, 3, -5)
  // that is (0, -2, 7), which gives the direction once normalised.
  EXPECT_TRUE(Near3(view().forward(), glm::normalize(glm::vec3(0.0f, -2.0f, 7.0f))));

  // No target is given this time, yet the hero is still followed: the pivot stays at (10, 1, 0),
  // and the new offset of (0, 4, -10) leads to (10, 5, -10).
  CameraManager::Get().UpdateSettings("Far");
  EXPECT_FLOAT_EQ(lens().fieldOfView, 70.0f);
  Frames(1);
  EXPECT_TRUE(Near3(view().position(), glm::vec3(10.0f, 5.0f, -10.0f)));
}

// Near is taken first so that its values differ from those of Default; a switch that fell back to
// the default set would show as 60 instead of 45.
TEST_F(CameraSettingsTest, AnUnknownSetIsLoggedAndChangesNothing) {
  CameraManager::Get().UpdateSettings("Near", Hero());
  LogCapture log;
  CameraManager::Get().UpdateSettings("NoSuchSet");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[CameraManager] Set does not exist. Please check SharedData.txt"));
  EXPECT_EQ(data().settings, "Near");
  EXPECT_FLOAT_EQ(lens().fieldOfView, 45.0f);
  EXPECT_EQ(follow().positionOffset, glm::vec3(0.0f, 2.0f, -5.0f));
}

// The set itself exists but names mouse settings that do not. Unlike an unknown set name, which is
// merely logged, this throws.
TEST_F(CameraSettingsTest, AMissingMouseSettingsSetIsADataError) {
  EXPECT_THROW(CameraManager::Get().UpdateSettings("Broken"), DataError);
}

// Near names Hero as its target, but the object handed over wins, and targetName is rewritten to
// match it.
TEST_F(CameraSettingsTest, AGivenTargetSetsTheTargetAndItsName) {
  GameObject* hero = Hero(glm::vec3(0.0f), "Gorvak_Prefab");
  CameraManager::Get().UpdateSettings("Near", hero);
  EXPECT_EQ(std::get<std::string>(CameraManager::Get().GetSetting("targetName")), "Gorvak_Prefab");
  EXPECT_EQ(std::get<Handle<GameObject>>(CameraManager::Get().GetSetting("target")).get(), hero);
}

// The set's own target name is looked up; the object followed so far is
// kept while it still carries that name, even beside another of the same name.
TEST_F(CameraSettingsTest, ASwitchWithoutTargetKeepsTheFollowedObjectOfTheSetsName) {
  // The other hero is made first and stands elsewhere, so a lookup by name alone could return it
  // in place of the one being followed.
  Hero(glm::vec3(50.0f, 0.0f, 0.0f), "Hero");
  GameObject* followed = Hero(glm::vec3(0.0f), "Hero");
  CameraManager::Get().UpdateSettings("Near", followed);
  CameraManager::Get().UpdateSettings("Far");
  EXPECT_EQ(follow().target.get(), followed);
}

// The followed object is called MenuAnchor while Far asks for Hero, so the old target does not fit
// and the lookup by name decides.
TEST_F(CameraSettingsTest, ASwitchWithoutTargetFindsTheSetsObjectWhenTheOldOneIsAnother) {
  GameObject* hero = Hero(glm::vec3(0.0f), "Hero");
  GameObject* anchor = Hero(glm::vec3(5.0f), "MenuAnchor");
  CameraManager::Get().UpdateSettings("Near", anchor);
  CameraManager::Get().UpdateSettings("Far");
  EXPECT_EQ(follow().target.get(), hero);
}

// No object is called plain Hero here, so a lookup by that name would find nothing. The target can
// only survive because Hero_Prefab is accepted as a match for Hero.
TEST_F(CameraSettingsTest, AVehicleObjectCountsAsNamedByItsKey) {
  GameObject* tank = Hero(glm::vec3(0.0f), "Hero_Prefab");
  CameraManager::Get().UpdateSettings("Near", tank);
  CameraManager::Get().UpdateSettings("Far");
  EXPECT_EQ(follow().target.get(), tank);
}

// This is not an error: the switch goes through and the camera is left with nothing to follow.
TEST_F(CameraSettingsTest, ATargetNameNamingNoObjectLeavesTheTargetUnset) {
  CameraManager::Get().UpdateSettings("Far");
  EXPECT_EQ(follow().target.get(), nullptr);
}

// The same pair of calls reaches two places, as lerp lies in the follow settings and
// shakeIntensity in the camera's data. Reading an unknown name gives an empty variant and does not
// throw.
TEST_F(CameraSettingsTest, FieldsAreWrittenAndReadByName) {
  CameraManager::Get().UpdateSettings("Near", Hero());
  CameraManager::Get().UpdateSetting("lerp", CameraValue(true));
  CameraManager::Get().UpdateSetting("shakeIntensity", CameraValue(2.5f));
  EXPECT_TRUE(follow().lerp);
  EXPECT_FLOAT_EQ(data().shakeIntensity, 2.5f);
  EXPECT_EQ(std::get<bool>(CameraManager::Get().GetSetting("lerp")), true);
  EXPECT_EQ(std::get<std::string>(CameraManager::Get().GetSetting("settings")), "Near");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(CameraManager::Get().GetSetting("noSuchField")));
}

// The value must hold the type of the field. A string for the float fov leaves the 60 of the
// Default set in place, and the warning names the field.
TEST_F(CameraSettingsTest, AValueOfTheWrongTypeIsRefusedWithAWarning) {
  LogCapture log;
  CameraManager::Get().UpdateSetting("fov", CameraValue(std::string("wide")));
  EXPECT_FLOAT_EQ(follow().fov, 60.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "fov"));
}

// The follow settings still exist in state None, which is why follow() can be read here, but
// access by name is shut: the write of 20 is dropped and the read gives an empty variant. Fields
// outside them, such as state, can still be read.
TEST_F(CameraSettingsTest, FollowFieldsAreOutOfReachOutsideStateFollow) {
  CameraManager::Get().UpdateSettings("Still");
  CameraManager::Get().UpdateSetting("fov", CameraValue(20.0f));
  EXPECT_NE(follow().fov, 20.0f);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(CameraManager::Get().GetSetting("fov")));
  EXPECT_EQ(std::get<CameraStates>(CameraManager::Get().GetSetting("state")), CameraStates::None);
}

// The angle is set to 20, within the limits of -30 to 50, so the zero afterwards comes from
// AllowInput and not from clamping.
TEST_F(CameraSettingsTest, AllowingInputStartsTheLookAnglesOver) {
  CameraManager::Get().UpdateSettings("Near", Hero());
  script().mouseSettings->y = 20.0f;
  CameraManager::Get().AllowInput(true);
  EXPECT_TRUE(data().allowInput);
  EXPECT_FLOAT_EQ(script().mouseSettings->y, 0.0f);
}

// Both values are changed before the switch, because the defaults alone could not tell a kept
// value from one that was reset.
TEST_F(CameraSettingsTest, ASwitchKeepsShakeAndInputOfTheCameraData) {
  CameraManager::Get().AllowInput(true);
  data().shakeIntensity = 4.0f;
  CameraManager::Get().UpdateSettings("Far");
  EXPECT_TRUE(data().allowInput);
  EXPECT_FLOAT_EQ(data().shakeIntensity, 4.0f);
}

}  // namespace
}  // namespace gorvak::test

namespace gorvak::test {
namespace {

TEST_F(CameraSettingsTest, ResetDestroysEveryCameraAndForgetsTheActiveOne) {
  CameraManager::Get().AddCamera();
  // A weak pointer watches the record without keeping it alive, so it expires only if no owner is
  // left anywhere, including the script of the destroyed camera.
  const std::weak_ptr<CameraData> active = CameraManager::Get().activeCameraData;
  CameraManager::Get().Reset();
  EXPECT_TRUE(CameraManager::Get().cameraList.empty());
  // The objects are looked for after a full frame, by which time their destruction must have taken
  // effect. Camera2 was inactive, so the search has to include inactive objects, or it would find
  // nothing in any case.
  Frames(1);
  EXPECT_EQ(world().Find("Camera1"), nullptr);
  EXPECT_EQ(world().FindIncludingInactive("Camera2"), nullptr);
  // Nothing of the old camera stays reachable: its data record went with it.
  EXPECT_FALSE(CameraManager::Get().activeCamera);
  EXPECT_FALSE(CameraManager::Get().activeCameraScript);
  EXPECT_EQ(CameraManager::Get().activeCameraData, nullptr);
  EXPECT_TRUE(active.expired());
  // The next camera made becomes the active one with a record of its own.
  GameObject* next = CameraManager::Get().AddCamera();
  // After a reset the next camera takes the place of the first one. The manager and the script
  // must share one record, or a change made through one would not reach the other.
  EXPECT_EQ(CameraManager::Get().activeCamera.get(), next);
  ASSERT_NE(CameraManager::Get().activeCameraData, nullptr);
  EXPECT_EQ(CameraManager::Get().activeCameraData, next->GetComponent<CameraScript>()->cameraData);
}

// The form that takes a camera object works on that camera even while it is switched off. Its rig
// is looked up with inactive objects included.
TEST_F(CameraSettingsTest, ASwitchOnAnotherCameraLeavesTheActiveOneAlone) {
  GameObject* second = CameraManager::Get().AddCamera();
  CameraManager::Get().UpdateSettings(second, "Far", Hero());
  EXPECT_EQ(second->GetComponent<CameraScript>()->cameraData->settings, "Far");
  EXPECT_EQ(data().settings, "Default");
  EXPECT_EQ(world().FindIncludingInactive("Camera2Target"), second->GetComponent<CameraScript>()->follow->cameraTarget.get());
}

TEST_F(CameraSettingsTest, TheAudioHolderGoesWhereTheViewIs) {
  // The camera from SetUp was made before there was an audio manager, so it is removed and a new
  // one is made once the manager is installed.
  CameraManager::Get().Reset();
  Frames(1);
  AudioManager audio;
  ServiceSlot<AudioManager>::Install(&audio);
  GameObject* holder = audio.audioGameObject.get();
  CameraManager::Get().Initialize();
  camera_ = CameraManager::Get().AddCamera();
  CameraManager::Get().UpdateSettings("Near", Hero(glm::vec3(3.0f, 0.0f, 0.0f)));
  Frames(1);
  EXPECT_TRUE(Near3(holder->transform().position(), view().position()));
  // The audio manager is a local variable, so the slot must be emptied before it goes out of
  // scope; otherwise TearDown and later tests would be left with a dangling pointer.
  ServiceSlot<AudioManager>::Install(nullptr);
}

}  // namespace
}  // namespace gorvak::test
