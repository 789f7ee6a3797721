/*
 * Turns a skin's text file into a strip of pixels, one per palette name and one pixel high. The
 * strip starts out with the figure's own colours, and the file's entries then replace those they
 * name. The first error ends the load with no image and a message giving the file and line.
 */
#include "characters/SkinPalette.h"

#include <algorithm>
#include <exception>

#include "data/DataDictionary.h"
#include "data/DataError.h"
#include "data/DicEntry.h"
#include "data/GenericFunctionsScript.h"
#include "data/TextLoader.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak {

namespace {

constexpr const char* kExtension = ".txt";

// The line of the text on which a key starts, or 0.
int LineOf(const std::string& text, const std::string& key) {
  int line = 1;
  std::size_t from = 0;
  // The bound includes the text's size, so an empty last row is still looked at; the step past the
  // end then stops the loop.
  while (from <= text.size()) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    const std::string_view row(text.data() + from, end - from);
    // The key must fill the row or be followed by a space, so "Coat" does not match a row starting
    // with "CoatTrim".
    if (row.starts_with(key) && (row.size() == key.size() || row[key.size()] == ' ')) return line;
    from = end + 1;
    ++line;
  }
  return 0;
}

}  // namespace

std::optional<Image> SkinPalette::Load(const std::string& aResourcePath, const std::vector<std::string>& aPalette,
                                       const std::vector<Color>& anOwnColours, std::string& problem) {
  const std::string file = aResourcePath + kExtension;
  const std::optional<std::string> text = ResourceStore::LoadText(aResourcePath);
  if (!text) {
    problem = file + ": no such skin";
    return std::nullopt;
  }
  DataDictionary entries;
  try {
    TextLoader::LoadText(*text, entries);
  } catch (const DataFormatError& error) {
    problem = file + ":" + std::to_string(error.line()) + ":" + std::to_string(error.column()) + ": " + error.what();
    return std::nullopt;
  }
  Image strip(static_cast<int>(aPalette.size()), 1);
  for (std::size_t i = 0; i < aPalette.size(); ++i) {
    // A palette longer than the list of own colours is filled up with ones.
    strip.Set(static_cast<int>(i), 0, i < anOwnColours.size() ? anOwnColours[i] : Color(1.0f));
  }
  for (const auto& [name, entry] : entries) {
    const int line = LineOf(*text, name);
    const std::string where = file + ":" + std::to_string(line) + ": ";
    // The position in the palette is also the pixel's x. Were a name listed twice, only its first
    // pixel would change.
    const auto slot = std::find(aPalette.begin(), aPalette.end(), name);
    if (slot == aPalette.end()) {
      problem = where + "the figure has no colour " + name;
      return std::nullopt;
    }
    try {
      // Thrown to reach the catch below, so a wrong shape and a failed conversion are reported
      // alike, with the entry's line and name.
      if (entry->type != EntryType::LIST || entry->l().size() < 3) throw DataError("a colour is a list of three");
      const Color colour = GenericFunctionsScript::ColorFromList(entry->l());
      // Out-of-range parts are clamped, not refused: 1.5 is stored as 1.
      strip.Set(static_cast<int>(slot - aPalette.begin()), 0, glm::clamp(colour, Color(0.0f), Color(1.0f)));
    } catch (const std::exception& error) {
      problem = where + name + ": " + error.what();
      return std::nullopt;
    }
  }
  return strip;
}

}  // namespace gorvak
