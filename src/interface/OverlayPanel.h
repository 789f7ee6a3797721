#pragma once

#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// The letterbox bars around a cinematic shot: "BarsIn" shows the bars
// sliding in and replays their tweens, "BarsOut" hides them and plays the
// bars sliding out. The bars stay where their tweens leave them.
class OverlayPanel : public Behaviour {
 public:
  static const FieldTable<OverlayPanel>& Fields();

  // Paths below the overlay's object.
  std::string barsIn = "BarsIn";
  std::string barsInTop = "BarsIn/Top";
  std::string barsInBottom = "BarsIn/Bottom";
  std::string barsOut = "BarsOut";
  std::string barsOutTop = "BarsOut/Top";
  std::string barsOutBottom = "BarsOut/Bottom";

  void ActivateOverlay(std::string_view type);

 protected:
  void DefineOperations(Operations& ops) override;

 private:
  GameObject* Find(const std::string& path) const;
  static void PlayTweens(GameObject& bars);
};

}  // namespace gorvak
