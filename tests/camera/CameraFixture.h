/*
 * Gives camera tests a running engine without a window, a first camera and short ways to reach its
 * parts. Start loads the data, builds the engine with input and physics, registers the classes and
 * adds the camera, in that order; TearDown takes it apart from the camera end. In between, a test
 * places objects with Hero and Wall, feeds the mouse with Look, moves time on with Frames and
 * compares positions with Near3. The camera sets are written out here, so that expected positions
 * can be worked out by hand.
 */
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "TestTempDir.h"
#include "camera/AmbientManager.h"
#include "camera/CameraClasses.h"
#include "camera/CameraManager.h"
#include "camera/CameraScript.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSettings.h"
#include "startup/GameState.h"

namespace gorvak::test {

// Takes a path relative to the assets directory. It is inline so that several test files can
// include this header without defining it twice.
inline std::string ReadAsset(const std::string& aPath) {
  return ReadTestFile(Paths::AssetsDir() + "/" + aPath);
}

// Camera sets small enough to reason about: the pivot one metre above the
// target, the camera 2 up and 5 behind it, looking 2 ahead.
inline constexpr const char* kCameraSets =
    "Cameras_Begin\n"
    "Default [#state:Follow,#useUnscaledDeltaTime:false,#shake:true,#targetName:None,"
    "#positionOffset:[0.0,0.0,0.0],#lookAtOffset:[0.0,0.0,1.0],#fov:60.0,#rayCasting:false]\n"
    "Near [#state:Follow,#useUnscaledDeltaTime:false,#shake:true,#targetName:Hero,#targetOffset:[0.0,1.0,0.0],"
    "#positionOffset:[0.0,2.0,-5.0],#lookAtOffset:[0.0,0.0,2.0],#fov:45.0,#mouseSettings:Look,#rayCasting:true]\n"
    "Far [#state:Follow,#useUnscaledDeltaTime:false,#targetName:Hero,#targetOffset:[0.0,1.0,0.0],"
    "#positionOffset:[0.0,4.0,-10.0],#lookAtOffset:[0.0,0.0,3.0],#fov:70.0,#mouseSettings:Default,#rayCasting:true]\n"
    "Riding [#state:Follow,#useUnscaledDeltaTime:false,#targetName:Hero,#parentToTarget:true,"
    "#positionOffset:[0.0,2.0,-5.0],#lookAtOffset:[0.0,0.0,2.0],#mouseSettings:Look,#rayCasting:false]\n"
    "Fixed [#state:Follow,#useUnscaledDeltaTime:false,#targetName:Hero,#positionOffset:[0.0,2.0,-5.0],"
    "#lookAtOffset:[0.0,0.0,2.0],#mouseSettings:Default,#rayCasting:false]\n"
    "Smooth [#state:Follow,#useUnscaledDeltaTime:false,#targetName:Hero,#positionOffset:[0.0,2.0,-5.0],"
    "#lookAtOffset:[0.0,0.0,2.0],#lerp:true,#lerpMultiplier:[15.0,15.0,15.0],#rayCasting:false]\n"
    "Paused [#state:Follow,#useUnscaledDeltaTime:true,#shake:true,#targetName:Hero,#positionOffset:[0.0,2.0,-5.0],"
    "#lookAtOffset:[0.0,0.0,2.0],#rayCasting:false]\n"
    "Still [#state:None,#useUnscaledDeltaTime:false]\n"
    "Broken [#state:Follow,#mouseSettings:Missing]\n"
    "Cameras_End\n"
    "CameraMouseSettings_Begin\n"
    "Default [#mouseLookX:false,#mouseLookY:false]\n"
    "Look [#mouseLookX:true,#mouseLookY:true,#mouseLookYLimit:[-30.0,50.0],#mouseSensitivity:[2.0,1.0]]\n"
    "CameraMouseSettings_End\n";

// A headless engine with physics and the look axes, the camera classes, and
// the first camera made.
class CameraFixture : public ::testing::Test {
 protected:
  // A fresh game state for every test, gone after TearDown.
  GameState gameState_;

  // A fixture with more data overrides this and calls Start itself with the longer text, as the
  // data is read once while the engine is being set up.
  void SetUp() override { Start(kCameraSets); }

  // The look axes alone, as the camera reads them.
  static constexpr const char* kLookAxes = "\"Mouse X\" mouse x\n\"Mouse Y\" mouse y\n";

  // Each step leans on the ones before it: the camera sets must be loaded and the classes
  // registered before AddCamera can make a camera with the Default set, and the camera needs the
  // engine's world to live in.
  void Start(const std::string& aSharedText, const std::string& inputConfig = kLookAxes) {
    Data::Get().Initialize(ReadAsset("Texts/Globals.txt"), aSharedText);
    Data::Get().quality = "Simple";
    // A fixed seed makes random values, and whatever is derived from them, the same on every run.
    Random::Seed(7);
    engine_ = std::make_unique<Engine>(EngineSettings{});
    engine_->AddSystem(std::make_unique<InputSystem>(
        InputConfig::Parse(inputConfig, "CameraTestInput.txt")));
    engine_->AddSystem(std::make_unique<PhysicsWorld>());
    RegisterHostClasses();
    RegisterCameraClasses();
    CameraManager::Get().Initialize();
    camera_ = CameraManager::Get().AddCamera();
    // ASSERT_NE returns from Start alone, but as it is called from SetUp the fatal failure still
    // keeps the test body from running.
    ASSERT_NE(camera_, nullptr);
  }

  // The cameras are objects of the engine's world, so the manager drops them before the engine
  // goes. Time scale and render settings are static and would otherwise carry over into the next
  // test.
  void TearDown() override {
    CameraManager::Get().Reset();
    engine_.reset();
    Time::SetTimeScale(1.0f);
    RenderSettings::Reset();
  }

  // These shortcuts follow the pointers without a check. Apart from world and view they go through
  // the active camera, so they must not be used between a Reset of the manager and the next
  // AddCamera.
  World& world() { return engine_->world(); }
  CameraScript& script() { return *CameraManager::Get().activeCameraScript; }
  CameraData& data() { return *CameraManager::Get().activeCameraData; }
  CameraSettingsFollow& follow() { return *script().follow; }
  // This goes through camera_, the camera made in Start, and not through the active one; a test
  // that replaces the camera has to set camera_ again.
  Transform& view() { return camera_->transform(); }
  Camera& lens() { return *script().cameraObject; }

  // The default name is the one most of the sets look for as their target, so a hero made with it
  // is found even when no target is handed over.
  GameObject* Hero(const glm::vec3& aPosition = glm::vec3(0.0f), const std::string& aName = "Hero") {
    GameObject* hero = world().CreateObject(aName);
    hero->transform().SetPosition(aPosition);
    return hero;
  }

  GameObject* Wall(const glm::vec3& aPosition, const glm::vec3& aSize, int aLayer) {
    GameObject* wall = world().CreateObject("Wall");
    wall->SetLayer(aLayer);
    wall->transform().SetPosition(aPosition);
    wall->AddComponent<BoxCollider>()->SetSize(aSize);
    // The collider was placed outside a physics step, so its transform is pushed to the physics
    // world here; a ray cast before the next step would otherwise miss the wall or meet it at its
    // old place.
    Physics::SyncTransforms();
    return wall;
  }

  // Both axes are written on every call, so Look(5, 0) also clears an earlier vertical value. The
  // names must match those in kLookAxes.
  void Look(float anX, float aY) {
    Input::Virtual()->SetAxis("Mouse X", anX);
    Input::Virtual()->SetAxis("Mouse Y", aY);
  }

  void Frames(int aCount) {
    for (int i = 0; i < aCount; ++i) engine_->Step();
  }

  // The engine owns the world and with it the camera object, so camera_ is a borrowed pointer that
  // is invalid once engine_ is reset.
  std::unique_ptr<Engine> engine_;
  GameObject* camera_ = nullptr;
};

// Measures the straight distance and not each axis by itself: 0.0006 off on all three axes makes
// about 0.00104 and fails at the default tolerance of 0.001. A NaN in either vector fails too,
// because the comparison is then false.
inline ::testing::AssertionResult Near3(const glm::vec3& anActual, const glm::vec3& anExpected, float aTolerance = 1e-3f) {
  if (glm::length(anActual - anExpected) <= aTolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << anActual.x << ", " << anActual.y << ", " << anActual.z
                                       << ") is not near (" << anExpected.x << ", " << anExpected.y << ", "
                                       << anExpected.z << ")";
}

}  // namespace gorvak::test
