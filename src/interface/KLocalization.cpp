/*
 * Loads the texts of one language into a table and looks them up by key. Read splits a file into
 * entries and problems without touching the table, Parse moves the entries in, and
 * LoadLocalization does this once until SetLanguage clears the loaded flag. The static lookups go
 * through the shared service instance and give back the key itself when there is no text. Lookups
 * made with an object also register it, and SetLanguage walks that list to fill the objects again.
 */
#include "interface/KLocalization.h"

#include <algorithm>

#include "interface/KLocalize.h"
#include "platform/core/Log.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak {

namespace {

constexpr std::string_view kSeparator = " = ";

// Returns one piece more than there are separators, so a line without any gives a single piece.
// The spaces belong to the separator: "a=b" is not split.
std::vector<std::string> SplitAtSeparator(std::string_view line) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (std::size_t at = line.find(kSeparator); at != std::string_view::npos; at = line.find(kSeparator, from)) {
    pieces.emplace_back(line.substr(from, at - from));
    from = at + kSeparator.size();
  }
  pieces.emplace_back(line.substr(from));
  return pieces;
}

std::string ExpandLineBreaks(std::string value) {
  // The two characters backslash and n shrink to one line break, so the search goes on at + 1,
  // just behind it.
  for (std::size_t at = value.find("\\n"); at != std::string::npos; at = value.find("\\n", at + 1)) {
    value.replace(at, 2, "\n");
  }
  return value;
}

void DropDestroyed(std::vector<Handle<GameObject>>& objects) {
  objects.erase(std::remove_if(objects.begin(), objects.end(),
                               [](const Handle<GameObject>& o) { return !o || o->IsDestroying(); }),
                objects.end());
}

}  // namespace

// A linear search where the first match wins. The pointer leads into the dictionary, so it must
// not be kept across a change to the table.
const std::string* KLocalization::Find(std::string_view key) const {
  for (const auto& [k, v] : dictionary) {
    if (k == key) return &v;
  }
  return nullptr;
}

LocalizationText KLocalization::Read(std::string_view text) {
  LocalizationText read;
  std::size_t from = 0;
  int number = 0;
  // The <= lets the empty line after a final line break be visited too. The loop still ends,
  // because from becomes text.size() + 1 after the last line.
  while (from <= text.size()) {
    ++number;
    std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(from, end - from);
    from = end + 1;
    // Files saved with CR LF ends read like LF files.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string> pieces = SplitAtSeparator(line);
    if (pieces.size() < 2) {
      // Blank and "#" lines are the file's comments; any other line without
      // the separator is a text the game would silently never show.
      const std::size_t first = line.find_first_not_of(" \t");
      if (first != std::string_view::npos && line[first] != '#') {
        read.problems.push_back({number, 1, "no \" = \" between the key and the text"});
      }
      continue;
    }
    const std::string& key = pieces[0];
    std::string value = pieces[1];
    for (std::size_t i = 2; i < pieces.size(); ++i) {
      // A text may contain the separator itself, so later pieces are joined on again: "K = a = b"
      // gives "a = b". A piece equal to the key or to the value built so far is left out: "K = a =
      // a" gives "a".
      if (pieces[i] == key || pieces[i] == value) continue;
      value += std::string(kSeparator) + pieces[i];
    }
    const bool twice = std::any_of(read.texts.begin(), read.texts.end(),
                                   [&key](const LocalizationText::Entry& entry) { return entry.key == key; });
    // Only reported here. The repeated entry is still added to texts, and Parse is what keeps the
    // first one.
    if (twice) read.problems.push_back({number, 1, "the key " + key + " is given twice; the first text is kept"});
    read.texts.push_back({key, ExpandLineBreaks(std::move(value))});
  }
  return read;
}

void KLocalization::Parse(std::string_view text) {
  for (LocalizationText::Entry& entry : Read(text).texts) {
    if (Find(entry.key)) {
      Log::Warning("[Localization] Identical keys (" + entry.key + ") found while loading localization");
      continue;
    }
    dictionary.emplace_back(std::move(entry.key), std::move(entry.value));
  }
}

void KLocalization::Load() { LoadLocalization(); }

void KLocalization::LoadLocalization() {
  // Repeated calls cost nothing once a language is in. After a failed load the flag stays false
  // and the table stays empty, so the next call tries the file again.
  if (localizationLoaded) return;
  dictionary.clear();
  const std::string path = filePath + currentLanguage;
  const auto text = ResourceStore::LoadText(path);
  if (!text) {
    Log::Warning("[Localization] Localization not found: " + path);
    return;
  }
  Parse(*text);
  localizationLoaded = true;
}

void KLocalization::SetLanguage(std::string aLanguage) {
  currentLanguage = std::move(aLanguage);
  // Without this, LoadLocalization would return at once and the old language would stay in the
  // table.
  localizationLoaded = false;
  Load();
  DropDestroyed(localizeGameObjects);
  // Filling a text may register more objects; walk a copy.
  const std::vector<Handle<GameObject>> objects = localizeGameObjects;
  for (const Handle<GameObject>& object : objects) {
    // Filling an earlier object may have destroyed this one, so the handle is tested again.
    if (!object) continue;
    if (KLocalize* localize = object->GetComponent<KLocalize>()) localize->LoadKey();
  }
}

std::string KLocalization::Get(std::string_view key) {
  const KLocalization& self = Get();
  if (!self.localizationLoaded) {
    Log::Warning("[Localization] Localization hasn't been loaded yet.");
    return std::string(key);
  }
  if (const std::string* value = self.Find(key)) return *value;
  Log::Warning("[Localization] Could not find the key " + std::string(key));
  return std::string(key);
}

std::string KLocalization::Get(GameObject& anObject, std::string_view key) {
  std::vector<Handle<GameObject>>& objects = Get().localizeGameObjects;
  // Stale handles go first, so the list does not grow with objects that are gone. Objects are then
  // compared by address, which keeps each one registered once however many keys it asks for.
  DropDestroyed(objects);
  const bool known =
      std::any_of(objects.begin(), objects.end(), [&](const Handle<GameObject>& o) { return o.get() == &anObject; });
  if (!known) objects.emplace_back(&anObject);
  return Get(key);
}

void KLocalization::DropDestroyedObjects() { DropDestroyed(localizeGameObjects); }

void KLocalization::Set(std::string_view key, std::string value) {
  // Loading clears the table, so it has to happen before the new text goes in; otherwise a later
  // load would wipe it.
  if (!localizationLoaded) Load();
  for (auto& [k, v] : dictionary) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  dictionary.emplace_back(std::string(key), std::move(value));
}

}  // namespace gorvak
