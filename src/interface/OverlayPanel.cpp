/*
 * Switches between two sets of bars by a type name, given directly or through the
 * "ActivateOverlay" operation. A set is made active before its tweens are enabled, and that order
 * matters: PlayTweens passes over tweens whose object is inactive in the hierarchy.
 */
#include "interface/OverlayPanel.h"

#include "interface/KTweener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReference.h"

namespace gorvak {

GameObject* OverlayPanel::Find(const std::string& path) const { return FindReferencedObject(gameObject(), path); }

// Tweens are found by component anywhere below the set's root, so the separate Top and Bottom
// paths play no part in it.
void OverlayPanel::PlayTweens(GameObject& bars) {
  // Only the shown ones: a bar switched off stays out of the picture.
  for (KTweener* tween : bars.GetComponentsInChildren<KTweener>()) {
    if (tween->gameObject().activeInHierarchy()) tween->SetEnabled(true);
  }
}

void OverlayPanel::ActivateOverlay(std::string_view type) {
  if (type == "BarsIn") {
    if (GameObject* in = Find(barsIn)) {
      in->SetActive(true);
      PlayTweens(*in);
    }
    return;
  }
  if (type == "BarsOut") {
    // The first set is hidden even when the layout has no barsOut to take its place.
    if (GameObject* in = Find(barsIn)) in->SetActive(false);
    if (GameObject* out = Find(barsOut)) {
      out->SetActive(true);
      PlayTweens(*out);
    }
    return;
  }
  // Types are matched exactly, so "barsin" also ends here and changes no bars.
  Log::Info("ActivateOverlay with unknown type called: " + std::string(type));
}

void OverlayPanel::DefineOperations(Operations& ops) {
  ops.Define("ActivateOverlay", Operations::Function([this](std::string_view type) { ActivateOverlay(type); }));
}

const FieldTable<OverlayPanel>& OverlayPanel::Fields() {
  using O = OverlayPanel;
  static const FieldTable<O> table = FieldTable<O>()
                                         .Add("barsIn", &O::barsIn)
                                         .Add("barsInTop", &O::barsInTop)
                                         .Add("barsInBottom", &O::barsInBottom)
                                         .Add("barsOut", &O::barsOut)
                                         .Add("barsOutTop", &O::barsOutTop)
                                         .Add("barsOutBottom", &O::barsOutBottom);
  return table;
}

}  // namespace gorvak
