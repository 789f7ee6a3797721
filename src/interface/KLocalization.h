#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ServiceSlot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/TextProblem.h"

namespace gorvak {

// What one language file holds, every line in file order (a key given twice
// included), and the lines the game passes over or keeps only once.
struct LocalizationText {
  struct Entry {
    std::string key;
    std::string value;
  };
  std::vector<Entry> texts;
  std::vector<TextProblem> problems;
};

// The table of every text the player reads, for the current language.
// A language file is a text resource of lines "key = value"; "\n" written in
// a value is a line break. Objects that ask through Get(object, key) are
// filled again when the language changes. The text lookups are reached
// without Get(), as the interface asks for texts everywhere:
// KLocalization::Get("Play").
class KLocalization {
 public:
  static KLocalization& Get() { return ServiceSlot<KLocalization>::Get(); }

  std::string filePath = "Localization/";
  // Keys and values in file order.
  std::vector<std::pair<std::string, std::string>> dictionary;
  bool localizationLoaded = false;
  std::string currentLanguage = "Example";
  // Weak: destroyed objects are dropped, so scene reloads leave nothing behind.
  std::vector<Handle<GameObject>> localizeGameObjects;

  const std::string& language() const { return currentLanguage; }
  // Switches the language, loads it and fills every registered text again.
  void SetLanguage(std::string aLanguage);

  // The text of a key in the current language (the key itself when it is
  // missing); with an object, that object is filled again when the
  // language changes.
  static std::string Get(std::string_view key);
  static std::string Get(GameObject& anObject, std::string_view key);
  void Set(std::string_view key, std::string value);

  void Load();
  void LoadLocalization();

  // The lines of a language file into the table; a key already there keeps
  // its text.
  void Parse(std::string_view text);
  // Forgets the registered objects that are gone (a scene change).
  void DropDestroyedObjects();
  // The lines of a language file, without touching the table.
  static LocalizationText Read(std::string_view text);

 private:
  const std::string* Find(std::string_view key) const;
};

}  // namespace gorvak
