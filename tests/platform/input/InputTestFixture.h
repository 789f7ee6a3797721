/*
 * Gives input tests an engine with an input service attached and short helpers to step it and work
 * its keys. A derived fixture calls Start with its bindings before anything else, since the other
 * helpers use the engine and service without checking for null.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"

namespace gorvak::test {

// A headless engine with an input service built from the given bindings.
class InputFixture : public ::testing::Test {
 protected:
  void Start(const std::string& bindings) {
    engine_ = std::make_unique<Engine>(EngineSettings{});
    // The engine takes ownership; the pointer kept here only refers to the service.
    input_ = &engine_->AddSystem(std::make_unique<InputSystem>(InputConfig::Parse(bindings, "test.txt")));
  }
  void TearDown() override {
    // Dropped first, because the service goes away with the engine.
    input_ = nullptr;
    engine_.reset();
  }
  void Step() { engine_->Step(); }
  void Press(const char* key) { input_->keyboardMouse().PressKey(ScancodeFromKeyName(key)); }
  void Release(const char* key) { input_->keyboardMouse().ReleaseKey(ScancodeFromKeyName(key)); }

  std::unique_ptr<Engine> engine_;
  InputSystem* input_ = nullptr;
};

}  // namespace gorvak::test
