#pragma once

namespace gorvak {

class GameObject;

// What the event system tells an element. A component takes part by
// deriving from this and overriding the events it cares about; the event
// goes to the handlers of the nearest object, from the one under the
// pointer (or the selected one) upward, that has any.
class UiEventHandler {
 public:
  virtual ~UiEventHandler() = default;
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerClick() {}
  virtual void OnSubmit() {}
  virtual void OnCancel() {}
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};

}  // namespace gorvak
