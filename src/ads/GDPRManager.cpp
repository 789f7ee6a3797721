/*
 * Offers the ads consent choice and stores the answer under keys built from Hash. Start decides
 * whether the dialog is due and launches a timed sequence that shows it. A button or a named
 * operation then ends in Answer, which stores 1 or 0, hides the dialog and passes control to the
 * intro's LogoSceneScript. The flag pending_ ties these steps together: Start sets it, the
 * sequence checks it after its wait, and Answer clears it.
 */
#include "ads/GDPRManager.h"

#include "ads/LogoSceneScript.h"
#include "interface/NamedButtons.h"
#include "platform/app/LinkOpener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReference.h"
#include "platform/storage/PersistentStore.h"

namespace gorvak {

GameObject* GDPRManager::Menu() const { return FindReferencedObject(gameObject(), PrivacyMenu); }

bool GDPRManager::DialogShown() const {
  const GameObject* menu = Menu();
  return menu && menu->activeInHierarchy();
}

void GDPRManager::Awake() {
  if (GameObject* menu = Menu()) {
    BindNamedButtons(*menu, *this, [this](const std::string& name) { OnButton(name); });
  } else {
    Log::Error("[GDPRManager] " + gameObject().name() + ": PrivacyMenu \"" + PrivacyMenu + "\" finds nothing");
  }
}

void GDPRManager::Start() {
  if (GameObject* menu = Menu()) menu->SetActive(false);
  // Without WPN the dialog is due while the Opened key reads 0; with the default Hash that key is
  // "Opened#GDPR".
  const std::string offerKey = (WPN ? AnswerKey() : OpenedKey());
  // With WPN the dialog comes at every start; the answer it reads is the
  // one stored, which a start no longer resets.
  pending_ = Menu() && (WPN || PersistentStore::GetInt(offerKey) == 0);
  if (pending_) StartSequence(OfferSequence());
}

Sequence GDPRManager::OfferSequence() {
  co_await WaitSeconds{Timer};
  // An answer given through an operation during the wait clears pending_, and the dialog must not
  // open after it.
  if (!pending_) co_return;
  if (GameObject* menu = Menu()) menu->SetActive(true);
  // Marked when the dialog is shown, not when it is answered, so without WPN a later start does
  // not offer it again.
  PersistentStore::SetInt(OpenedKey(), 1);
  Log::Info("[GDPRManager] Privacy menu shown");
}

void GDPRManager::OpenPrivacyPolicy() {
  Log::Info("[GDPRManager] Opening the privacy policy " + Link);
  LinkOpener::Open(Link, "GDPRManager");
}

void GDPRManager::Answer(int personalised) {
  PersistentStore::SetInt(AnswerKey(), personalised);
  pending_ = false;
  if (GameObject* menu = Menu()) menu->SetActive(false);
  Log::Info(std::string("[GDPRManager] Answer stored: ") + (personalised ? "personalised" : "non-personalised"));
  GameObject* logo = FindReferencedObject(gameObject(), logoSceneScript);
  LogoSceneScript* intro = logo ? logo->GetComponent<LogoSceneScript>() : nullptr;
  if (!intro) {
    Log::Warning("[GDPRManager] No LogoSceneScript at \"" + logoSceneScript + "\" to go on with");
    return;
  }
  // Both answers come through here. A stored 0 means no rating has been submitted, so the rating
  // panel comes first and the buttons return when it closes.
  if (PersistentStore::GetInt("#ShowRateUsPanel") == 0) {
    intro->ShowRatePanel();
  } else {
    intro->SetButtonsActive(true);
  }
}

void GDPRManager::OnButton(const std::string& name) {
  if (name == "UsePersoButton") {
    UsePerso();
  } else if (name == "UseNonPersoButton") {
    UseNonPerso();
  } else if (name == "PrivacyPolicyButton") {
    OpenPrivacyPolicy();
  }
}

void GDPRManager::DefineOperations(Operations& ops) {
  ops.Define("OpenPrivacyPolicy", [this] { OpenPrivacyPolicy(); });
  ops.Define("UsePerso", [this] { UsePerso(); });
  ops.Define("UseNonPerso", [this] { UseNonPerso(); });
}

const FieldTable<GDPRManager>& GDPRManager::Fields() {
  using G = GDPRManager;
  static const FieldTable<G> table = FieldTable<G>()
                                         .Add("PrivacyMenu", &G::PrivacyMenu)
                                         .Add("Link", &G::Link)
                                         .Add("WPN", &G::WPN)
                                         .Add("Timer", &G::Timer)
                                         .Add("Hash", &G::Hash)
                                         .Add("logoSceneScript", &G::logoSceneScript);
  return table;
}

}  // namespace gorvak
