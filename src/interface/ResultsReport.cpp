/*
 * Turns the visible state of the results panel into ordered JSON by reading the live interface
 * objects, not the figures behind them. ResultsReport reaches the panel through the interface
 * controller, and the helpers then take texts, check rows and buttons from whatever is active at
 * that moment. It changes nothing, so a call in the middle of the reveal gives null for the lines
 * still hidden.
 */
#include "interface/ResultsReport.h"

#include "interface/InterfaceScript.h"
#include "interface/PanelParts.h"
#include "interface/ResultsPanel.h"
#include "platform/core/GameObject.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

using Json = nlohmann::ordered_json;
using PanelParts::FindLive;

bool Shown(const GameObject* part) { return part && part->activeInHierarchy(); }

// The text of a shown part (or of its child of that name); null while hidden.
Json LineText(GameObject* part, const char* child = nullptr) {
  // Visibility is judged on the part itself, not on the named child that holds the text.
  if (!Shown(part)) return nullptr;
  GameObject* holder = child ? FindLive(part, child) : part;
  return PanelParts::TextIn(holder);
}

Json Checks(GameObject* progress) {
  Json checks = Json::array();
  if (!Shown(progress)) return checks;
  for (const char* row : {"TargetScore", "TargetTime", "HiddenPackage"}) {
    GameObject* line = FindLive(progress, row);
    // A row not yet revealed is left out, so the array can be shorter than the list of names.
    if (!Shown(line)) continue;
    // Whether a check was met is read from its icon being shown, not worked out again from score
    // or time.
    checks.push_back({{"check", row}, {"text", LineText(line, "Text")}, {"met", Shown(FindLive(line, "Icon"))}});
  }
  return checks;
}

}  // namespace

Json ResultsReport() {
  const auto* controller = dynamic_cast<const InterfaceScript*>(Scripts::Get().interfaceScript.get());
  GameObject* holder = controller ? controller->panel(InterfaceScript::Panel::Results) : nullptr;
  const ResultsPanel* panel = holder ? holder->GetComponent<ResultsPanel>() : nullptr;
  if (!panel || !holder->activeInHierarchy()) return nullptr;
  Json buttons = Json::array();
  for (const std::string* path : {&panel->continueButton, &panel->quitButton, &panel->endGameButton}) {
    if (GameObject* button = panel->Find(*path); Shown(button)) buttons.push_back(button->name());
  }
  const GameObject* focus = controller->FocusedObject();
  return {{"comment", LineText(panel->Find(panel->comment))},
          {"score", LineText(panel->Find(panel->score), "ScoreValue")},
          {"newHighscore", Shown(panel->Find(panel->newHighscore))},
          {"time", LineText(panel->Find(panel->time), "Value")},
          {"checks", Checks(panel->Find(panel->progress))},
          {"cash", LineText(panel->Find(panel->cash), "CashValue")},
          {"buttons", buttons},
          {"focus", focus ? Json(focus->name()) : Json(nullptr)},
          {"done", panel->done()}};
}

}  // namespace gorvak
