#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/DataDictionary.h"
#include "data/DicEntry.h"

namespace gorvak {

// Reader and writer of the data text format.
//
// Errors: a text that breaks the format raises DataFormatError (a DataError)
// with its fixed message and the line and column where reading stopped;
// entries stored before the error stay in the target. Writing errors raise
// DataError.
//
// Stricter than a plain reading of the format, on purpose: keys, set names and dictionary item
// keys also end at a line break, and a key with no value is an error naming
// the line; a CR not followed by LF is an error on every line; FLOAT is a
// strict decimal grammar ("inf", "nan", hexadecimal are STRING, "5." and ".5"
// are FLOAT); an integer beyond 32 bits is FLOAT; a number too large for a
// 32-bit float is an error; an empty value and a list inside a list are
// errors.
class TextLoader {
 public:
  // There are no instances: raises "There's no need to create an instance of
  // this class. Use TextLoader.loadText instead."
  TextLoader();

  // Parses the whole text into the target, adding and replacing entries; the
  // target is not cleared first. The text is taken as UTF-8 bytes.
  static void LoadText(std::string_view text, DataDictionary& target);

  // Writes the entries named by the dictionary's own "SaveList".
  static std::string SaveText(const DataDictionary& dictionary);
  // Writes the entries named by the save list, in its order; a null list
  // means the dictionary's own "SaveList".
  static std::string SaveText(const DataDictionary& dictionary,
                              const std::vector<std::string>* saveList);
  static std::string SaveText(const DataDictionary& dictionary,
                              const std::vector<std::string>& saveList);

  // The value text the writer uses for one entry ("1.0", "[a,b]", "[#k:v]").
  static std::string ValueText(const DicEntry& entry);
  // The writer's text of a FLOAT: up to 7 significant digits, ".0" added when
  // the text would read back as an INT.
  static std::string FloatText(float value);
};

}  // namespace gorvak
