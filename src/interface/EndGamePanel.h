#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// The end of the game, after the last mission (and from the menu while the
// game is set to open there). The first time it shows after the scene opens
// it stops every sound, fades in with the end music, shows the header, the
// closing text, then a cycle of five comments, each faded in and out by the
// comment's alpha tween, 12 s apart and round again from the first, and
// finally the way back to the menu. The cycle stops when the panel hides.
class EndGamePanel : public Behaviour {
 public:
  static const FieldTable<EndGamePanel>& Fields();

  static constexpr int kCommentCount = 5;
  static constexpr float kCommentSeconds = 12.0f;

  // Paths below the panel (from the scene's top after "/"). The branding
  // button stays hidden.
  std::string background = "Background";
  std::string brandingButton = "BrandingButton";
  std::string header = "Header";
  std::string content = "Content";
  std::string comment = "Comment";
  std::string endGameBackButton = "EndGameBackButton";

  GameObject* Find(const std::string& path) const;
  // The comment shown last (1 to 5); 0 before the cycle.
  int commentNumber() const { return commentNumber_; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Sequence EndGameSequence();
  Sequence CommentSequence();

  bool prepared_ = false;
  int commentNumber_ = 0;
};

}  // namespace gorvak
