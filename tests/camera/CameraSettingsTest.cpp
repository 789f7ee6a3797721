#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "audio/AudioManager.h"
#include "data/DataError.h"
#include "platform/core/Log.h"

namespace gorvak::test {
namespace {

using CameraSettingsTest = CameraFixture;

TEST_F(CameraSettingsTest, TheFirstCameraIsActiveWithTheDefaultSetAndItsRig) {
  EXPECT_EQ(camera_->name(), "Camera1");
  EXPECT_EQ(CameraManager::activeCamera.get(), camera_);
  EXPECT_EQ(data().id, 1);
  EXPECT_EQ(data().settings, "Default");
  for (const char* rig : {"Camera1Target", "Camera1LookAt", "Camera1Position"}) {
    EXPECT_NE(world().Find(rig), nullptr) << rig;
  }
  EXPECT_EQ(world().Find("Camera1LookAt")->parent(), world().Find("Camera1Target"));
}

TEST_F(CameraSettingsTest, ASecondCameraStartsSwitchedOffAndLeavesTheActiveOne) {
  GameObject* second = CameraManager::AddCamera();
  EXPECT_EQ(second->name(), "Camera2");
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(CameraManager::activeCamera.get(), camera_);
  EXPECT_EQ(CameraManager::cameraList.size(), 2u);
}

TEST_F(CameraSettingsTest, SwitchingByNameTakesTheNewOffsetsAndFieldOfView) {
  GameObject* hero = Hero(glm::vec3(10.0f, 0.0f, 0.0f));
  CameraManager::UpdateSettings("Near", hero);
  EXPECT_EQ(data().settings, "Near");
  EXPECT_FLOAT_EQ(lens().fieldOfView, 45.0f);
  Frames(1);
  // Pivot at the hero + (0, 1, 0); camera 2 up and 5 behind it.
  EXPECT_TRUE(Near3(view().position(), glm::vec3(10.0f, 3.0f, -5.0f)));
  EXPECT_TRUE(Near3(view().forward(), glm::normalize(glm::vec3(0.0f, -2.0f, 7.0f))));

  CameraManager::UpdateSettings("Far");
  EXPECT_FLOAT_EQ(lens().fieldOfView, 70.0f);
  Frames(1);
  EXPECT_TRUE(Near3(view().position(), glm::vec3(10.0f, 5.0f, -10.0f)));
}

TEST_F(CameraSettingsTest, AnUnknownSetIsLoggedAndChangesNothing) {
  CameraManager::UpdateSettings("Near", Hero());
  LogCapture log;
  CameraManager::UpdateSettings("NoSuchSet");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[CameraManager] Set does not exist. Please check SharedData.txt"));
  EXPECT_EQ(data().settings, "Near");
  EXPECT_FLOAT_EQ(lens().fieldOfView, 45.0f);
  EXPECT_EQ(follow().positionOffset, glm::vec3(0.0f, 2.0f, -5.0f));
}

TEST_F(CameraSettingsTest, AMissingMouseSettingsSetIsADataError) {
  EXPECT_THROW(CameraManager::UpdateSettings("Broken"), DataError);
}

TEST_F(CameraSettingsTest, AGivenTargetSetsTheTargetAndItsName) {
  GameObject* hero = Hero(glm::vec3(0.0f), "Gorvak_Prefab");
  CameraManager::UpdateSettings("Near", hero);
  EXPECT_EQ(std::get<std::string>(CameraManager::GetSetting("targetName")), "Gorvak_Prefab");
  EXPECT_EQ(std::get<Handle<GameObject>>(CameraManager::GetSetting("target")).get(), hero);
}

// The set's own target name is looked up; the object followed so far is
// kept while it still carries that name, even beside another of the same name.
TEST_F(CameraSettingsTest, ASwitchWithoutTargetKeepsTheFollowedObjectOfTheSetsName) {
  Hero(glm::vec3(50.0f, 0.0f, 0.0f), "Hero");
  GameObject* followed = Hero(glm::vec3(0.0f), "Hero");
  CameraManager::UpdateSettings("Near", followed);
  CameraManager::UpdateSettings("Far");
  EXPECT_EQ(follow().target.get(), followed);
}

TEST_F(CameraSettingsTest, ASwitchWithoutTargetFindsTheSetsObjectWhenTheOldOneIsAnother) {
  GameObject* hero = Hero(glm::vec3(0.0f), "Hero");
  GameObject* anchor = Hero(glm::vec3(5.0f), "MenuAnchor");
  CameraManager::UpdateSettings("Near", anchor);
  CameraManager::UpdateSettings("Far");
  EXPECT_EQ(follow().target.get(), hero);
}

TEST_F(CameraSettingsTest, AVehicleObjectCountsAsNamedByItsKey) {
  GameObject* tank = Hero(glm::vec3(0.0f), "Hero_Prefab");
  CameraManager::UpdateSettings("Near", tank);
  CameraManager::UpdateSettings("Far");
  EXPECT_EQ(follow().target.get(), tank);
}

TEST_F(CameraSettingsTest, ATargetNameNamingNoObjectLeavesTheTargetUnset) {
  CameraManager::UpdateSettings("Far");
  EXPECT_EQ(follow().target.get(), nullptr);
}

TEST_F(CameraSettingsTest, FieldsAreWrittenAndReadByName) {
  CameraManager::UpdateSettings("Near", Hero());
  CameraManager::UpdateSetting("lerp", CameraValue(true));
  CameraManager::UpdateSetting("shakeIntensity", CameraValue(2.5f));
  EXPECT_TRUE(follow().lerp);
  EXPECT_FLOAT_EQ(data().shakeIntensity, 2.5f);
  EXPECT_EQ(std::get<bool>(CameraManager::GetSetting("lerp")), true);
  EXPECT_EQ(std::get<std::string>(CameraManager::GetSetting("settings")), "Near");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(CameraManager::GetSetting("noSuchField")));
}

TEST_F(CameraSettingsTest, AValueOfTheWrongTypeIsRefusedWithAWarning) {
  LogCapture log;
  CameraManager::UpdateSetting("fov", CameraValue(std::string("wide")));
  EXPECT_FLOAT_EQ(follow().fov, 60.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "fov"));
}

TEST_F(CameraSettingsTest, FollowFieldsAreOutOfReachOutsideStateFollow) {
  CameraManager::UpdateSettings("Still");
  CameraManager::UpdateSetting("fov", CameraValue(20.0f));
  EXPECT_NE(follow().fov, 20.0f);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(CameraManager::GetSetting("fov")));
  EXPECT_EQ(std::get<CameraStates>(CameraManager::GetSetting("state")), CameraStates::None);
}

TEST_F(CameraSettingsTest, AllowingInputStartsTheLookAnglesOver) {
  CameraManager::UpdateSettings("Near", Hero());
  script().mouseSettings->y = 20.0f;
  CameraManager::AllowInput(true);
  EXPECT_TRUE(data().allowInput);
  EXPECT_FLOAT_EQ(script().mouseSettings->y, 0.0f);
}

TEST_F(CameraSettingsTest, ASwitchKeepsShakeAndInputOfTheCameraData) {
  CameraManager::AllowInput(true);
  data().shakeIntensity = 4.0f;
  CameraManager::UpdateSettings("Far");
  EXPECT_TRUE(data().allowInput);
  EXPECT_FLOAT_EQ(data().shakeIntensity, 4.0f);
}

}  // namespace
}  // namespace gorvak::test

namespace gorvak::test {
namespace {

TEST_F(CameraSettingsTest, ResetDestroysEveryCameraAndKeepsTheActiveData) {
  CameraManager::AddCamera();
  const std::shared_ptr<CameraData> active = CameraManager::activeCameraData;
  CameraManager::Reset();
  EXPECT_TRUE(CameraManager::cameraList.empty());
  Frames(1);
  EXPECT_EQ(world().Find("Camera1"), nullptr);
  EXPECT_EQ(world().FindIncludingInactive("Camera2"), nullptr);
  EXPECT_EQ(CameraManager::activeCameraData, active);
  active->shakeIntensity = 5.0f;  // a late shake request lands harmlessly
}

TEST_F(CameraSettingsTest, ASwitchOnAnotherCameraLeavesTheActiveOneAlone) {
  GameObject* second = CameraManager::AddCamera();
  CameraManager::UpdateSettings(second, "Far", Hero());
  EXPECT_EQ(second->GetComponent<CameraScript>()->cameraData->settings, "Far");
  EXPECT_EQ(data().settings, "Default");
  EXPECT_EQ(world().FindIncludingInactive("Camera2Target"), second->GetComponent<CameraScript>()->follow->cameraTarget.get());
}

TEST_F(CameraSettingsTest, TheAudioHolderGoesWhereTheViewIs) {
  CameraManager::Reset();
  Frames(1);
  GameObject* holder = world().CreateObject("GameAudio");
  AudioManager::audioGameObject = holder;
  CameraManager::Initialize();
  camera_ = CameraManager::AddCamera();
  CameraManager::UpdateSettings("Near", Hero(glm::vec3(3.0f, 0.0f, 0.0f)));
  Frames(1);
  EXPECT_TRUE(Near3(holder->transform().position(), view().position()));
  AudioManager::audioGameObject.reset();
}

}  // namespace
}  // namespace gorvak::test
