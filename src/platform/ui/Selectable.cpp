/*
 * Tracks the pointer and focus state of interface elements, shows it as a tint, and finds the
 * neighbour to move to. Enabling adds an element to a shared list and disabling removes it; the
 * automatic search walks that list. Event handlers change one flag and call ApplyTint, which
 * derives the state from the flags and the colour from the state. Colours written straight to the
 * fields show at the next ApplyTint.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/FieldRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneReference.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace gorvak {

namespace {

// Holds plain pointers without owning them; OnDisable must remove what OnEnable added, or a search
// would follow a stale one.
std::vector<Selectable*>& Registry() {
  static std::vector<Selectable*> all;
  return all;
}

// In the order of MoveDirection, which indexes it: left, up, right, down, with y upward.
constexpr glm::vec2 kDirections[4] = {{-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}};

}  // namespace

const std::vector<Selectable*>& Selectable::All() { return Registry(); }

void Selectable::OnEnable() {
  Registry().push_back(this);
  ApplyTint();
}

void Selectable::OnDisable() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  // No exit or release event may follow once the element is off, so the flags are cleared here.
  // The selected flag stays until OnDeselect.
  hovered_ = pressed_ = false;
  ApplyTint();
}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ApplyTint();
}

bool Selectable::IsSelectable() const { return interactable_ && isActiveAndEnabled() && !IsDestroying(); }

// The order of the tests sets the priority: disabled beats pressed, and pressed beats highlighted.
// A press held while the pointer has left shows as highlighted if selected, otherwise as normal.
Selectable::State Selectable::state() const {
  if (!interactable_) return State::Disabled;
  if (pressed_ && hovered_) return State::Pressed;
  if (hovered_ || selected_) return State::Highlighted;
  return State::Normal;
}

Graphic* Selectable::tinted() const {
  // A copy made from a template still names the template's graphic; only one
  // in the same world as this selectable counts.
  Graphic* chosen = targetGraphic.get();
  if (chosen && chosen->attached() && attached() && chosen->gameObject().world() == gameObject().world()) return chosen;
  if (!attached()) return nullptr;
  if (!targetGraphicPath.empty()) {
    GameObject* named = FindReferencedObject(gameObject(), targetGraphicPath);
    // A path that finds nothing gives no graphic; it does not fall back to the object's own.
    return named ? named->GetComponent<Graphic>() : nullptr;
  }
  return gameObject().GetComponent<Graphic>();
}

void Selectable::ApplyTint() const {
  Graphic* graphic = tinted();
  if (!graphic) return;
  // The order must match the State enum, whose value is the index.
  const Color tints[4] = {normalColor, highlightedColor, pressedColor, disabledColor};
  graphic->SetTint(tints[static_cast<int>(state())]);
}

glm::vec2 Selectable::CanvasCenter() const {
  const RectTransform* rect = gameObject().GetComponent<RectTransform>();
  if (!rect) return glm::vec2(transform().position());
  const auto corners = rect->CanvasCorners();
  // Opposite corners average to the middle even when the rectangle is turned or scaled.
  return (corners[0] + corners[2]) * 0.5f;
}

Selectable* Selectable::FindSelectable(MoveDirection direction) const {
  if (navigation == Navigation::None) return nullptr;
  if (navigation == Navigation::Explicit) {
    // Listed in MoveDirection order, which differs from the order of the fields.
    const Handle<Selectable> targets[4] = {selectOnLeft, selectOnUp, selectOnRight, selectOnDown};
    Selectable* target = targets[static_cast<int>(direction)].get();
    // The name is tried only when the handle is empty. A handle to an element that cannot take the
    // focus ends the search with none.
    if (!target) target = NamedNeighbour(direction);
    return target && target->IsSelectable() ? target : nullptr;
  }
  // The nearest one ahead, favouring those straight ahead over those to the side.
  const glm::vec2 axis = kDirections[static_cast<int>(direction)];
  const glm::vec2 from = CanvasCenter();
  Selectable* best = nullptr;
  float bestScore = 0.0f;
  for (Selectable* other : All()) {
    if (other == this || !other->IsSelectable() || other->navigation == Navigation::None) continue;
    const glm::vec2 offset = other->CanvasCenter() - from;
    const float ahead = glm::dot(offset, axis);
    // Drops what lies behind or exactly sideways, and also keeps the division below from meeting a
    // zero offset.
    if (ahead <= 0.0f) continue;
    // Falls with distance and with sideways drift: an offset of (100, 0) to the right scores 0.01,
    // while (200, 0) and (100, 100) both score 0.005.
    const float score = ahead / glm::dot(offset, offset);
    // On a tie the element that was enabled earlier stays the choice.
    if (score > bestScore) {
      bestScore = score;
      best = other;
    }
  }
  return best;
}

Selectable* Selectable::NamedNeighbour(MoveDirection direction) const {
  const std::string& name = navigationNames[static_cast<std::size_t>(direction)];
  if (name.empty() || !attached()) return nullptr;
  GameObject* found = FindNearbyObject(gameObject(), name);
  return found ? found->GetComponent<Selectable>() : nullptr;
}

void Selectable::OnPointerEnter() {
  hovered_ = true;
  ApplyTint();
}

void Selectable::OnPointerExit() {
  hovered_ = false;
  ApplyTint();
}

void Selectable::OnPointerDown() {
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp() {
  // The hover flag is left alone, so a release over the element goes back to highlighted.
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnSelect() {
  selected_ = true;
  ApplyTint();
}

void Selectable::OnDeselect() {
  selected_ = false;
  ApplyTint();
}

namespace {

const Choices<Selectable::Navigation> kNavigations = {{"None", Selectable::Navigation::None},
                                                      {"Automatic", Selectable::Navigation::Automatic},
                                                      {"Explicit", Selectable::Navigation::Explicit}};

// One direction's target by name; writing one makes the navigation explicit.
FieldTable<Selectable>& AddNeighbour(FieldTable<Selectable>& table, const char* name, MoveDirection direction) {
  // Captured by value below, because the table keeps the two functions after this call returns.
  const auto slot = static_cast<std::size_t>(direction);
  return table.Add(
      name, ValueKind::String, [slot](const Selectable& s) { return FieldValue::String(s.navigationNames[slot]); },
      [slot](Selectable& s, const FieldValue& v) {
        s.navigationNames[slot] = v.AsString();
        s.navigation = Selectable::Navigation::Explicit;
      });
}

}  // namespace

const FieldTable<Selectable>& Selectable::Fields() {
  // Built once, on the first call; the lambda gives AddNeighbour a table it can still change.
  static const FieldTable<Selectable> table = [] {
    FieldTable<Selectable> fields;
    fields
        .Add(
            "interactable", ValueKind::Bool, [](const Selectable& s) { return FieldValue::Bool(s.interactable()); },
            [](Selectable& s, const FieldValue& v) { s.SetInteractable(v.AsBool()); })
        .Add("normalColor", &Selectable::normalColor)
        .Add("highlightedColor", &Selectable::highlightedColor)
        .Add("pressedColor", &Selectable::pressedColor)
        .Add("disabledColor", &Selectable::disabledColor)
        .Add("targetGraphic", &Selectable::targetGraphicPath)
        .Add(
            "navigation", ValueKind::String, [](const Selectable& s) { return ChoiceName(s.navigation, kNavigations); },
            [](Selectable& s, const FieldValue& v) { s.navigation = Choose(v, kNavigations); });
    // These setters also write the navigation mode, so when a layout sets both, the last write
    // decides it.
    AddNeighbour(fields, "selectOnUp", MoveDirection::Up);
    AddNeighbour(fields, "selectOnDown", MoveDirection::Down);
    AddNeighbour(fields, "selectOnLeft", MoveDirection::Left);
    AddNeighbour(fields, "selectOnRight", MoveDirection::Right);
    return fields;
  }();
  return table;
}

}  // namespace gorvak
