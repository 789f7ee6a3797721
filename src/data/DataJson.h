#pragma once

#include <nlohmann/json.hpp>

#include "data/DataDictionary.h"
#include "data/DicEntry.h"

namespace gorvak {

// Typed JSON of data entries, as `gorvak-data dump` prints them: every entry
// is an object with one member named after its kind: {"BOOL":true},
// {"INT":5}, {"FLOAT":2.5}, {"STRING":"two words"}, {"LIST":[...]},
// {"DICT":[["key",{...}],...]} (a dictionary as key and value pairs in
// insertion order). A FLOAT is written with 9 significant digits, so the
// 32-bit value reads back exactly.
nlohmann::json ToTypedJson(const DicEntry& entry);
// A dictionary as a DICT entry.
nlohmann::json ToTypedJson(const DataDictionary& dictionary);

// The double whose shortest text is the float's 9-significant-digit text.
double FloatForJson(float value);

}  // namespace gorvak
