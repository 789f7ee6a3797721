#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"
#include "platform/core/Handle.h"

namespace gorvak {

class Text;

// The boss's health bar at the top of the HUD. While the mission's boss is
// awake it shows the boss's name (its type + "NameText") and a fill that is
// its health over its maximum, read every frame; otherwise it is hidden.
class BossBar : public Behaviour {
 public:
  static const FieldTable<BossBar>& Fields();

  // Below this object: what is shown and hidden, the fill (scaled along x
  // from its left edge) and the name.
  std::string barPath = "Bar";
  std::string fillPath = "Bar/Fill";
  std::string labelPath = "Bar/Label";

  // The fill's share, 0 to 1, as last shown; 0 while hidden.
  float shown() const { return shown_; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Show(bool visible);

  Handle<GameObject> bar_;
  Handle<GameObject> fill_;
  Handle<Text> label_;
  std::string labelType_;
  float shown_ = 0.0f;
};

}  // namespace gorvak
