/*
 * Small helpers that look up the component or service they need at the moment of the call and drop
 * the request when it is null. Callers can therefore feed one lookup into the next, such as
 * FindLive into SetText, without tests of their own.
 */
#include "interface/PanelParts.h"

#include "audio/AudioManager.h"
#include "data/Data.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace gorvak {

namespace {

AudioManager* PartsAudio() { return ServiceSlot<AudioManager>::Find(); }

}  // namespace

void PanelParts::SetActive(GameObject* part, bool active) {
  if (part) part->SetActive(active);
}

void PanelParts::HideChildren(GameObject& panel) {
  // Only the direct children's own flags change; deeper objects are not touched.
  for (const auto& child : panel.children()) child->SetActive(false);
}

GameObject* PanelParts::FindLive(GameObject* from, std::string_view name) {
  // An object being destroyed is passed over with everything below it, so a new copy of the same
  // name is found instead.
  if (!from || from->IsDestroying()) return nullptr;
  if (from->name() == name) return from;
  for (const auto& child : from->children()) {
    if (GameObject* found = FindLive(child.get(), name)) return found;
  }
  return nullptr;
}

Text* PanelParts::TextOf(GameObject* part) { return part ? part->GetComponent<Text>() : nullptr; }

void PanelParts::SetText(GameObject* part, const std::string& text) {
  if (Text* label = TextOf(part)) label->text = text;
}

void PanelParts::SetColor(GameObject* part, const Color& color) {
  if (Graphic* graphic = part ? part->GetComponent<Graphic>() : nullptr) graphic->SetColor(color);
}

std::string PanelParts::TextIn(const GameObject* part) {
  const Text* label = part ? part->GetComponent<Text>() : nullptr;
  return label ? label->text : std::string();
}

void PanelParts::PlaySFX(const std::string& name) {
  if (AudioManager* audio = PartsAudio()) audio->PlaySFX(name);
}

void PanelParts::PlayMusic(const std::string& name, float volume) {
  if (AudioManager* audio = PartsAudio()) audio->PlayMusic(name, volume, -1);
}

void PanelParts::StopAllSound() {
  if (AudioManager* audio = PartsAudio()) {
    audio->StopAllSFX();
    audio->StopAllMusic();
  }
}

float PanelParts::MiscFloat(std::string_view key, float fallback) {
  // The fallback covers a shared set that is not loaded, a "Misc" entry that is absent or no
  // dictionary, and a missing key.
  const DicEntry* misc = Data::Get().Shared ? Data::Get().Shared->Find("Misc") : nullptr;
  const DicEntry* value = misc && misc->type == EntryType::DICT ? misc->d().Find(key) : nullptr;
  if (!value) return fallback;
  // A whole number may be stored as an integer: an INT entry of 1 is read through i() and returned
  // as 1.0f. Other entries are read as floats.
  return value->type == EntryType::INT ? static_cast<float>(value->i()) : value->f();
}

}  // namespace gorvak
