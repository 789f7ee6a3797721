/*
 * Ties the interface component classes to the names the component registry knows them by, in one
 * function that has to run before those names are looked up.
 */
#include "platform/ui/UiClasses.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventTrigger.h"
#include "platform/ui/UiImage.h"

namespace gorvak {

void RegisterUiClasses() {
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<RectTransform>("RectTransform");
  // The name need not match the class: UiImage goes by "Image" and UiEventTrigger by
  // "EventTrigger".
  ComponentRegistry::Register<UiImage>("Image");
  ComponentRegistry::Register<RawImage>("RawImage");
  ComponentRegistry::Register<Text>("Text");
  ComponentRegistry::Register<Selectable>("Selectable");
  ComponentRegistry::Register<Button>("Button");
  ComponentRegistry::Register<EventSystem>("EventSystem");
  ComponentRegistry::Register<UiEventTrigger>("EventTrigger");
}

}  // namespace gorvak
