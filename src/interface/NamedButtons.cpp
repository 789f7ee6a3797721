/*
 * Resolves objects from paths held as text and wires, switches or reports on them for the
 * behaviours that own a layout. Nothing is kept between calls except the listeners, which live on
 * in their buttons.
 */
#include "interface/NamedButtons.h"

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReference.h"
#include "platform/ui/Button.h"

namespace gorvak {

int BindNamedButtons(GameObject& root, Behaviour& owner, std::function<void(const std::string& name)> onButton) {
  int wired = 0;
  // The listener outlives this call, so it holds handles, which test false once their object is
  // gone, and its own copy of onButton.
  const Handle<Behaviour> self(&owner);
  for (Button* button : root.GetComponentsInChildren<Button>(true)) {
    const Handle<GameObject> object(&button->gameObject());
    button->AddListener([self, object, onButton] {
      // The name is read at the click, so a button renamed after wiring reports its new name.
      if (self && object) onButton(object->name());
    });
    ++wired;
  }
  return wired;
}

bool SetReferencedActive(const GameObject& from, const std::string& path, bool active) {
  GameObject* object = FindReferencedObject(from, path);
  if (!object) return false;
  object->SetActive(active);
  return true;
}

int ReportMissingPaths(const GameObject& from, std::string_view behaviour, std::initializer_list<PathField> fields) {
  int missing = 0;
  for (const auto& [field, path] : fields) {
    if (FindReferencedObject(from, *path)) continue;
    Log::Error("[" + std::string(behaviour) + "] " + from.name() + ": " + field + " \"" + *path + "\" finds nothing");
    ++missing;
  }
  return missing;
}

}  // namespace gorvak
