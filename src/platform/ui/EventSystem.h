#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Selectable.h"

namespace gorvak {


class Graphic;

// Routes pointer, navigation, submit and cancel input to interface
// elements and keeps the one selected object. The pointer reaches only the
// topmost shown graphic under it; elements that are inactive, switched off,
// fully transparent or covered receive nothing.
//
// Input comes from the window through the interface service, or from the
// calls below (tests, scripted input); pointer positions are window pixels
// with y from the top.
class EventSystem : public Component {
 public:
  static const FieldTable<EventSystem>& Fields();

  // The first event system that is on; none when there is none.
  static EventSystem* current();

  // Off, keys and pads no longer move, submit or cancel; the pointer still works.
  bool sendNavigationEvents = true;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* object);

  void PointerMove(const glm::vec2& pixel);
  void PointerDown();
  void PointerUp();
  void Navigate(MoveDirection direction);
  void Submit();
  void Cancel();
  // Looks again at what lies under the pointer (things move and switch off).
  void Refresh();

  glm::vec2 pointerPosition() const { return pointer_; }
  GameObject* hoveredGameObject() const { return hovered_.get(); }

  // The topmost shown graphic taking pointer events at a window pixel.
  static Graphic* Raycast(const glm::vec2& pixel);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateHover();

  Handle<GameObject> selected_;
  Handle<GameObject> hovered_;
  Handle<GameObject> pressed_;
  glm::vec2 pointer_{-1.0f};
};

// Every graphic of the shown canvases in drawing order (later on top).
std::vector<Graphic*> CollectDrawOrder();
// The object that takes an event for this one: it or its nearest ancestor
// with an event handler; none when nobody handles it.
GameObject* FindEventTarget(GameObject* object);

}  // namespace gorvak
