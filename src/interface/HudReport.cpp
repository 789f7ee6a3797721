/*
 * Takes a snapshot of the live HUD as one JSON object, reading the game panel through const access
 * and adding the keys in the order they will be printed, since ordered_json keeps insertion order.
 */
#include "interface/HudReport.h"

#include <string>

#include "interface/GamePanel.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

using Json = nlohmann::ordered_json;

Json TextOrNull(const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); }

}  // namespace

nlohmann::ordered_json HudReport() {
  // The cast gives null both when no panel is registered and when the registered one is not a
  // GamePanel; either way the report is JSON null.
  const auto* hud = dynamic_cast<const GamePanel*>(Scripts::Get().gamePanel.get());
  if (!hud) return nullptr;
  Json report = Json::object();
  report["shown"] = hud->gameObject().activeInHierarchy();
  report["introduction"] = hud->gamePanelSequenceInProgress;
  report["score"] = hud->ElementText("Score");
  report["cash"] = hud->ElementText("Cash");
  report["target"] = hud->ElementText("Target");
  report["time"] = hud->ElementText("Time");
  report["weaponIcon"] = TextOrNull(hud->WeaponIcon());
  // The unlimited flag wins over the ammo text, whatever that text holds.
  report["ammo"] = hud->WeaponUnlimited() ? Json("unlimited") : TextOrNull(hud->ElementText("WeaponAmmo"));
  report["crosshair"] = TextOrNull(hud->CrosshairSprite());
  report["health"] = {{"fill", hud->BarFill("Health")}, {"warning", hud->healthWarning}};
  report["bulletTime"] = {{"fill", hud->BarFill("BulletTime")}, {"warning", hud->bulletTimeWarning}};
  const GamePanel::CardText card = hud->ShownCard();
  // The name alone decides: a card with a header but no name is reported as null.
  report["card"] = card.name.empty()
                       ? Json(nullptr)
                       : Json{{"name", card.name}, {"header", card.header}, {"description", card.description}};
  report["killStreak"] = hud->killStreakAmount;
  report["hit"] = {{"shown", hud->HitShown()}, {"looping", hud->hitLooping}, {"sprite", TextOrNull(hud->HitSprite())}};
  report["grenades"] = TextOrNull(hud->ElementText("ExplosiveAmmo"));
  report["message"] = hud->ElementText("Message");
  return report;
}

}  // namespace gorvak
