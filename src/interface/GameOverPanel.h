#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// The panel of a lost mission. The first time it shows after the scene
// opens it stops every sound, shows its header, then a comment, then retry
// (with the focus) and quit, asks the ads service for an interstitial and
// offers the rating panel while no rating was submitted.
class GameOverPanel : public Behaviour {
 public:
  static const FieldTable<GameOverPanel>& Fields();

  // Paths below the panel (from the scene's top after "/"). The filter and
  // the branding button stay hidden.
  std::string background = "Background";
  std::string filter = "Filter";
  std::string brandingButton = "BrandingButton";
  std::string header = "Header";
  std::string comment = "Comment";
  std::string quitButton = "QuitButton";
  std::string retryButton = "RetryButton";
  std::string ratePanelPrefab = "Prefabs/Interface/RatePanel_Prefab";

  GameObject* Find(const std::string& path) const;
  bool done() const { return done_; }
  int commentNumber() const { return commentNumber_; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Sequence GameOverPanelSequence();

  bool prepared_ = false;
  bool done_ = false;
  int commentNumber_ = 0;
};

}  // namespace gorvak
