#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// The consent dialog of the intro scene: after `Timer` seconds it offers the
// choice between personalised and non-personalised ads, once (or at every
// start with `WPN`). The stored answer is never touched until the player
// answers, so a later start never loses it.
class GDPRManager : public Behaviour {
 public:
  static const FieldTable<GDPRManager>& Fields();

  std::string PrivacyMenu = "PrivacyMenu";  // the dialog, below this object
  std::string Link;                         // the privacy policy's address
  bool WPN = false;
  float Timer = 1.0f;
  std::string Hash = "#GDPR";
  std::string logoSceneScript = "/LogoSceneCanvas";

  // Whether the dialog is offered in this start (decided when it starts,
  // from the stored values), so the intro's buttons wait for the answer.
  bool DialogPending() const { return pending_; }
  // Whether this start's dialog is on screen now.
  bool DialogShown() const;

  void OpenPrivacyPolicy();
  void UsePerso() { Answer(1); }
  void UseNonPerso() { Answer(0); }

  // "PA#1" + Hash: the stored answer; "Opened" + Hash: the dialog was offered.
  std::string AnswerKey() const { return "PA#1" + Hash; }
  std::string OpenedKey() const { return "Opened" + Hash; }

 protected:
  void Awake() override;
  void Start() override;
  void DefineOperations(Operations& ops) override;

 private:
  Sequence OfferSequence();
  void Answer(int personalised);
  void OnButton(const std::string& name);
  GameObject* Menu() const;

  bool pending_ = false;
};

}  // namespace gorvak
