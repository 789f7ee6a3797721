/*
 * Turns parsed data into one line of text, so a test can compare a whole tree of entries with a
 * single string. The two overloads call each other, one for dictionaries and one for entries,
 * until they reach plain values. Dictionary order is kept, so a change of order shows as a
 * difference too.
 */
#pragma once

#include <charconv>
#include <string>

#include "data/DataDictionary.h"
#include "data/DicEntry.h"

namespace gorvak::test {

// A short, exact description of parsed data for table-driven tests:
// {Cash: INT 5, Name: STRING "two words", L: LIST [FLOAT 2.5], D: DICT {a: BOOL true}}
inline std::string Describe(const DicEntry& entry);

inline std::string Describe(const DataDictionary& dictionary) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : dictionary) {
    if (!first) out += ", ";
    first = false;
    out += key + ": " + Describe(*value);
  }
  return out + "}";
}

inline std::string Describe(const DicEntry& entry) {
  switch (entry.type) {
    case EntryType::BOOL: return entry.b() ? "BOOL true" : "BOOL false";
    case EntryType::INT: return "INT " + std::to_string(entry.i());
    case EntryType::FLOAT: {
      char buffer[64];
      // Nine significant digits are enough to tell any two floats apart: 0.1f gives 0.100000001,
      // while 2.5 stays 2.5.
      auto result = std::to_chars(buffer, buffer + sizeof buffer, entry.f(),
                                  std::chars_format::general, 9);
      return "FLOAT " + std::string(buffer, result.ptr);
    }
    case EntryType::STRING: return "STRING \"" + entry.s() + "\"";
    case EntryType::DICT: return "DICT " + Describe(entry.d());
    case EntryType::LIST: {
      std::string out = "LIST [";
      bool first = true;
      for (const auto& item : entry.l()) {
        if (!first) out += ", ";
        first = false;
        out += Describe(*item);
      }
      return out + "]";
    }
  }
  // Reached when type holds a number outside the enum.
  return "UNKNOWN";
}

}  // namespace gorvak::test
