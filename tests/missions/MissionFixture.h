#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestTempDir.h"
#include "characters/CharacterManager.h"
#include "characters/GadgetManager.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "missions/MedalsManager.h"
#include "missions/MissionManager.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/storage/PersistentStore.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"
#include "startup/MissionRunOptions.h"
#include "startup/Scripts.h"

namespace gorvak::test {

inline std::string ShippedText(const std::string& aPath) {
  return ReadTestFile(Paths::AssetsDir() + "/" + aPath);
}

// Two missions, the level's music volumes and the HUD's score announcement.
inline constexpr const char* kMissionShared =
    "Missions_Begin\n"
    "Mission1 [#target:Enemy,#targetAmount:5,#targetTime:120000,#spawnLocation:Harbour]\n"
    "Mission2 [#target:TrafficTaxi,#targetAmount:3,#targetTime:60000]\n"
    "Missions_End\n"
    "Misc_Begin\n"
    "MusicPauseVolume 0.25\n"
    "MusicVolume 0.8\n"
    "Misc_End\n"
    "PickUps_Begin\n"
    "Score [#value:0,#sound:None]\n"
    "PickUps_End\n";

// Records what an operation of a stand-in behaviour was called with.
class RecordingBehaviour : public Behaviour {
 public:
  std::vector<std::string> calls;  // "Operation" or "Operation argument"
  // For tests of a failing interface. The call is recorded before the exception is thrown, so it
  // shows up in `calls` either way.
  bool throwOnCall = false;

 protected:
  void DefineOperations(Operations& operations) override {
    for (const char* name :
         {"Results", "GameOver", "PauseGame", "UnPauseGame", "Trigger", "PickUp", "AddKillStreakKill", "AllowInput"}) {
      // Capturing the bare pointer `name` is fine here, because it points to a string literal,
      // which lives as long as the program.
      operations.Define(name, [this, name](std::string_view argument) {
        // An empty argument leaves just the name, as in "Results"; otherwise the two are joined by
        // a space, as in "AllowInput false".
        calls.push_back(argument.empty() ? std::string(name) : std::string(name) + " " + std::string(argument));
        if (throwOnCall) throw std::runtime_error("the HUD fell over");
      });
    }
  }
};

// Notes which medals are advanced and in what order, without touching any progress; the amount is
// dropped. The list belongs to the caller and must outlive this object, which holds only a
// reference to it.
class RecordingMedals : public MedalsManager {
 public:
  explicit RecordingMedals(std::vector<int>& aAdvanced) : advanced_(aAdvanced) {}
  void UpdateMedal(int aMedal, int) override { advanced_.push_back(aMedal); }

 private:
  std::vector<int>& advanced_;
};

// A headless engine and a small level: the level's root branches, the
// mission holder with two mission children, and the hero's spawn point.
// The mission manager's calls into the other managers are recorded in
// `trace`, one line per call, in order.
class MissionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    PersistentStore::OpenInMemory();
    ResetGlobals();
    Data::Get().Initialize(ShippedText("Texts/Globals.txt"), kMissionShared);
    engine_ = std::make_unique<Engine>(EngineSettings{});
    RegisterHostClasses();
    RegisterGameClasses();
    // Comes after ResetGlobals(), since the recorders are stored in the mission manager that it
    // renews.
    RecordCalls();
  }

  void TearDown() override {
    // Destroying the world can still change globals, as a level does with the clocks when it goes.
    // The engine therefore goes first, and the reset afterwards clears such changes away.
    engine_.reset();
    SceneManager::Reset();
    ResetGlobals();
  }

  // Every manager fresh, and the clocks and run options as a new run has them.
  void ResetGlobals() {
    gameState_.Reset();
    MissionRunOptions::Get() = MissionRunOptions{};
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
  }

  World& world() { return engine_->world(); }

  GameObject* Make(const std::string& aName, GameObject* aParent = nullptr) {
    return world().CreateObject(aName, aParent);
  }

  // The level of the scene "Game", as far as set-up looks at it.
  void BuildLevel() {
    for (const char* branch : {"Street", "Buildings", "Misc"}) Make(branch);
    Make("PlayerUnitsMain");
    Make("GorvakSpawnDefault");
    GameObject* holder = Make("Mission");
    // Each mission child carries the same branch names, and "Misc" also exists at the root, so a
    // lookup has to start from the right parent. "Traffic" sits one level deeper, under "Props".
    for (int mission : {1, 2}) {
      GameObject* child = Make("Mission" + std::to_string(mission), holder);
      Make("Misc", child);
      Make("Units", child);
      Make("Traffic", Make("Props", child));
      Make("HiddenPackage", child);
    }
  }

  // Must be called again after a test assigns a new MissionManager, because the calls are members
  // of it.
  void RecordCalls() {
    MissionCalls& calls = MissionManager::Get().calls;
    for (MissionCalls::Step& step : calls.initializeSteps) {
      // Only the function of each step is replaced; the steps keep their names and order, so the
      // trace shows the real sequence. The name is copied into the lambda.
      step.initialize = [this, name = step.name] { trace.push_back("Initialize " + name); };
    }
    calls.addHero = [this](GameObject& aSpawn) {
      trace.push_back("AddHero " + aSpawn.name());
      // Read when the hero is placed, not when the recorder is installed, so a test can still
      // change `heroResult` after SetUp().
      return heroResult;
    };
    calls.cameraSettings = [this](std::string_view aSetting) { trace.push_back("Camera " + std::string(aSetting)); };
    calls.initializeShopItems = [this] { trace.push_back("ShopItems"); };
    calls.addDestructiblesFromChildren = [this](GameObject& aParent, const DestructibleRequest& aRequest) {
      trace.push_back("Destructibles " + aParent.Path() + " " + aRequest.type + " " + aRequest.exclusionWildcard + " " +
                      aRequest.behaviour + (aRequest.reparent ? " reparent" : ""));
    };
    calls.addVehiclesFromChildren = [this](GameObject& aParent, VehicleManager::CONTROLLER aController, bool aIcons) {
      trace.push_back("Vehicles " + aParent.Path() + " " + std::to_string(static_cast<int>(aController)) +
                      (aIcons ? " icons" : ""));
    };
    // Builds one recorder for each switch, giving lines such as "Hero on" and "Hero off". The
    // returned lambda copies what it needs and does not depend on this local helper.
    const auto input = [this](const char* aName) {
      return [this, aName](bool aState) { trace.push_back(std::string(aName) + (aState ? " on" : " off")); };
    };
    calls.heroInput = input("Hero");
    calls.cameraInput = input("CameraInput");
    calls.enemiesInput = input("Enemies");
    calls.vehiclesActive = input("VehiclesActive");
    calls.spawnersActive = input("SpawnersActive");
    calls.showCursor = input("Cursor");
    calls.resetSpawners = [this] { trace.push_back("ResetSpawners"); };
    calls.resetVehicles = [this] { trace.push_back("ResetVehicles"); };
  }

  // A mission set up and started.
  void Play(int aMission = 1) {
    BuildLevel();
    MissionManager::Get().SetupMission(aMission);
    MissionManager::Get().StartMission();
    // Drops the lines of set-up and start, so a test sees only the calls made after the mission
    // began.
    trace.clear();
  }

  RecordingBehaviour* AddRecorder(const std::string& aName) { return Make(aName)->AddComponent<RecordingBehaviour>(); }

  GameState gameState_;
  std::unique_ptr<Engine> engine_;
  std::vector<std::string> trace;
  PlacementResult heroResult = PlacementResult::Placed;
};

}  // namespace gorvak::test
