#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
// filled again when the language changes.
class KLocalization {
 public:
  static inline std::string filePath = "Localization/";
  // Keys and values in file order.
  static inline std::vector<std::pair<std::string, std::string>> dictionary;
  static inline bool localizationLoaded = false;
  static inline std::string currentLanguage = "Example";
  // Weak: destroyed objects are dropped, so scene reloads leave nothing behind.
  static inline std::vector<Handle<GameObject>> localizeGameObjects;

  static const std::string& language() { return currentLanguage; }
  // Switches the language, loads it and fills every registered text again.
  static void SetLanguage(std::string aLanguage);

  static std::string Get(std::string_view key);
  static std::string Get(GameObject& anObject, std::string_view key);
  static void Set(std::string_view key, std::string value);

  static void Load();
  static void LoadLocalization();

  // The lines of a language file into the table; a key already there keeps
  // its text.
  static void Parse(std::string_view text);
  // The lines of a language file, without touching the table.
  static LocalizationText Read(std::string_view text);

  // Back to the state before any language was set (tests, restarts).
  static void Reset();

 private:
  static const std::string* Find(std::string_view key);
};

}  // namespace gorvak
