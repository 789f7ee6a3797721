#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/ControllerFile.h"
#include "platform/app/Engine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"

namespace gorvak::test {

// Counts the animation events that reach the character.
class EventReceiver : public Behaviour {
 public:
  std::vector<std::string> calls;

 protected:
  void DefineOperations(Operations& operations) override {
    for (const char* name : {"PlaySFX", "SetAnimation", "ResetAnimation"}) {
      operations.Define(name, [this, name](std::string_view argument) {
        calls.push_back(std::string(name) + " " + std::string(argument));
      });
    }
  }
};

// A small figure: "Test Bip" with a spine and an arm above it and a leg
// beside it, playing tests/platform/animation/fixture/Test.controller.
class AnimatorFixture : public ::testing::Test {
 protected:
  AnimatorFixture() {
    GameObject* bip = engine.world().CreateObject("Test Bip", figure);
    spine = engine.world().CreateObject("Test Spine1", bip);
    arm = engine.world().CreateObject("Test Arm", spine);
    leg = engine.world().CreateObject("Test Leg", bip);
    root = bip;
    bip->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    animator = figure->AddComponent<Animator>();
    receiver = figure->AddComponent<EventReceiver>();
    animator->SetController(LoadControllerFile(std::string(GORVAK_TEST_DATA_DIR) + "/fixture/Test.controller"));
  }

  // Turn of a bone about one axis, in degrees.
  static float Degrees(const GameObject* bone, int axis) {
    return QuatToEulerDegrees(bone->transform().localRotation())[axis];
  }

  void Run(float seconds, int frames) {
    for (int i = 0; i < frames; ++i) animator->Advance(seconds / frames);
  }

  Engine engine{EngineSettings{}};
  GameObject* figure = engine.world().CreateObject("Figure");
  GameObject* root = nullptr;
  GameObject* spine = nullptr;
  GameObject* arm = nullptr;
  GameObject* leg = nullptr;
  Animator* animator = nullptr;
  EventReceiver* receiver = nullptr;
};

}  // namespace gorvak::test
