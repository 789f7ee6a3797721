/*
 * Handles the rating panel from the first star to its closing. Button names and named operations
 * lead to SetStarTo, which keeps the chosen rating in Value and redraws the stars, to Submite,
 * which acts on Value, or to hideRatePanel. Submitting opens the store page, stores the flag that
 * the intro's checks read, and then closes. Closing gives the intro its buttons back before the
 * panel object is destroyed.
 */
#include "ads/RateSystem.h"

#include <charconv>

#include "ads/LogoSceneScript.h"
#include "interface/NamedButtons.h"
#include "platform/app/LinkOpener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneReference.h"
#include "platform/core/World.h"
#include "platform/storage/PersistentStore.h"

namespace gorvak {

namespace {

constexpr std::string_view kStarButton = "RateStarButton";

}  // namespace

void RateSystem::Awake() {
  BindNamedButtons(gameObject(), *this, [this](const std::string& name) { OnButton(name); });
}

void RateSystem::Start() {
  // No star is chosen yet, so the greyed button stands where the real one will appear.
  SetReferencedActive(gameObject(), disabledSubmiteButton, true);
  SetReferencedActive(gameObject(), SubmiteButton, false);
  ShowStars(0);
  for (const std::string& star : Stars) {
    if (!FindReferencedObject(gameObject(), star)) {
      Log::Error("[RateSystem] " + gameObject().name() + ": the star \"" + star + "\" finds nothing");
    }
  }
}

void RateSystem::ShowStars(int count) {
  for (std::size_t i = 0; i < Stars.size(); ++i) {
    // Lights the first count stars: a count of 3 turns on indices 0 to 2 and turns off the rest.
    SetReferencedActive(gameObject(), Stars[i], static_cast<int>(i) < count);
  }
}

void RateSystem::SetStarTo(int value) {
  // From an index to a rating: the third star comes in as 2 and gives Value 3.
  Value = value + 1;
  ShowStars(Value);
  SetReferencedActive(gameObject(), SubmiteButton, Value > 0);
  SetReferencedActive(gameObject(), disabledSubmiteButton, false);
}

void RateSystem::Submite() {
  // The operation can be called without a choice; then nothing opens and the panel stays.
  if (Value < 1) return;
  Log::Info("[RateSystem] Rated " + std::to_string(Value) + " of " + std::to_string(Stars.size()));
  Log::Info("[RateSystem] Opening the store page " + URL);
  LinkOpener::Open(URL, "RateSystem");
  // GDPRManager and LogoSceneScript open the panel by themselves only while this key reads 0.
  PersistentStore::SetInt(kShowRateUsPanel, 1);
  hideRatePanel();
}

void RateSystem::hideRatePanel() {
  // A panel already being destroyed can still be asked to close; the intro must not be told twice.
  if (gameObject().IsDestroying()) return;
  // In other scenes there are no intro buttons to restore, so the panel is just destroyed.
  if (SceneManager::ActiveSceneName() == "IntroScene") {
    GameObject* logo = FindReferencedObject(gameObject(), logoSceneScript);
    if (LogoSceneScript* intro = logo ? logo->GetComponent<LogoSceneScript>() : nullptr) intro->HideRatePanel();
  }
  Log::Info("[RateSystem] Rating panel closed");
  World::Current().Destroy(&gameObject());
}

RateSystem* RateSystem::FindOpen() {
  if (!World::HasCurrent()) return nullptr;
  for (RateSystem* panel : World::Current().FindComponents<RateSystem>()) {
    // Skips a panel that was closed but not yet freed.
    if (!panel->gameObject().IsDestroying()) return panel;
  }
  return nullptr;
}

void RateSystem::OnButton(const std::string& name) {
  // A search pinned to position 0 tests for the prefix.
  if (name.rfind(kStarButton, 0) == 0) {
    int star = 0;
    const char* begin = name.data() + kStarButton.size();
    const auto [end, error] = std::from_chars(begin, name.data() + name.size(), star);
    // The whole rest of the name must be a number from 1: "RateStarButton4" calls SetStarTo(3),
    // while "RateStarButton" and "RateStarButton4b" are ignored.
    if (error == std::errc() && end == name.data() + name.size() && star >= 1) SetStarTo(star - 1);
  } else if (name == "RateSubmitButton") {
    Submite();
  } else if (name == "RateCloseButton") {
    hideRatePanel();
  }
}

void RateSystem::DefineOperations(Operations& ops) {
  ops.Define("Submite", [this] { Submite(); });
  ops.Define("hideRatePanel", [this] { hideRatePanel(); });
  // Escape closes an open rating panel before anything else.
  ops.Define("Close", [this] { hideRatePanel(); });
  // The argument counts from 0, unlike the button names: "2" gives a rating of 3. Text that does
  // not start with a number is ignored.
  ops.Define("SetStarTo", Operations::Function([this](std::string_view argument) {
               int star = 0;
               const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), star);
               if (error == std::errc()) SetStarTo(star);
             }));
}

const FieldTable<RateSystem>& RateSystem::Fields() {
  using R = RateSystem;
  static const FieldTable<R> table = FieldTable<R>()
                                         .Add("Stars", &R::Stars)
                                         .Add("SubmiteButton", &R::SubmiteButton)
                                         .Add("disabledSubmiteButton", &R::disabledSubmiteButton)
                                         .Add("URL", &R::URL)
                                         .Add("Value", &R::Value)
                                         .Add("logoSceneScript", &R::logoSceneScript);
  return table;
}

}  // namespace gorvak
