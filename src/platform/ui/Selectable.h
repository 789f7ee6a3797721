#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiEventHandler.h"
#include "platform/ui/UiTypes.h"

namespace gorvak {

class Graphic;

enum class MoveDirection { Left, Up, Right, Down };

// An element that can hold the focus and be moved to with keys or a
// controller. Its state tints its target graphic (the graphic on its own
// object unless another is named).
class Selectable : public Component, public UiEventHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  enum class Navigation { None, Automatic, Explicit };

  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Handle<Graphic> targetGraphic;

  Navigation navigation = Navigation::Automatic;
  // With explicit navigation, where each direction leads.
  Handle<Selectable> selectOnUp;
  Handle<Selectable> selectOnDown;
  Handle<Selectable> selectOnLeft;
  Handle<Selectable> selectOnRight;
  // What a layout file names instead: the target graphic's object below this
  // one, and each direction's selectable by name (found below this object,
  // then below each ancestor, nearest first; "/" starts at the scene's top).
  // A handle set in code wins over a name.
  std::string targetGraphicPath;
  std::array<std::string, 4> navigationNames;  // left, up, right, down

  static const FieldTable<Selectable>& Fields();

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Can take the focus now: interactable, on, on an active object.
  bool IsSelectable() const;

  State state() const;
  // The neighbour in a direction; none when there is nothing that way.
  Selectable* FindSelectable(MoveDirection direction) const;

  // Every selectable that is on now, in the order they came on.
  static const std::vector<Selectable*>& All();

  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void ApplyTint() const;

 private:
  Graphic* tinted() const;
  Selectable* NamedNeighbour(MoveDirection direction) const;
  glm::vec2 CanvasCenter() const;

  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
  bool selected_ = false;
};

}  // namespace gorvak
