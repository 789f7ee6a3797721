#pragma once

#include <gtest/gtest.h>

#include "platform/TestLayers.h"
#include "platform/app/Engine.h"
#include "platform/core/Layers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace gorvak::test {

// A headless engine with one canvas at the reference resolution and an event system.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    GameObject* root = world().CreateObject("Canvas");
    root->SetLayer(TestLayers::kInterface);
    canvas = root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>();
    events = world().CreateObject("EventSystem")->AddComponent<EventSystem>();
  }

  World& world() { return engine.world(); }

  // An element with a rectangle centred at a canvas point.
  GameObject* Element(const std::string& name, const glm::vec2& centre, const glm::vec2& size,
                      GameObject* parent = nullptr) {
    GameObject* object = world().CreateObject(name, parent ? parent : &canvas->gameObject());
    object->SetLayer(TestLayers::kInterface);
    object->AddComponent<RectTransform>()->Place(glm::vec2(0.0f), centre, size);
    return object;
  }

  Button* MakeButton(const std::string& name, const glm::vec2& centre, const glm::vec2& size = glm::vec2(100, 40)) {
    GameObject* object = Element(name, centre, size);
    object->AddComponent<UiImage>();
    return object->AddComponent<Button>();
  }

  // Canvas units to window pixels at the reference resolution (y from the top).
  glm::vec2 Pixel(const glm::vec2& canvasPoint) const {
    return glm::vec2(canvasPoint.x, canvas->screenSize().y - canvasPoint.y) * canvas->scaleFactor();
  }

  void Click(const glm::vec2& canvasPoint) {
    events->PointerMove(Pixel(canvasPoint));
    events->PointerDown();
    events->PointerUp();
  }

  Engine engine{EngineSettings{}};
  Canvas* canvas = nullptr;
  EventSystem* events = nullptr;
};

}  // namespace gorvak::test
