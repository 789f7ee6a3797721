/*
 * Wraps each value in an object with a single key naming its type, so an INT 1 and a FLOAT 1 stay
 * distinct in JSON. Typed and DictPairs call each other down the tree, passing the depth along.
 */
#include "data/DataJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace gorvak {

namespace {

constexpr int kMaxDepth = 256;

nlohmann::json Typed(const DicEntry& entry, int depth);

nlohmann::json DictPairs(const DataDictionary& dictionary, int depth) {
  // Pairs in an array rather than a JSON object, since nlohmann::json sorts object keys and the
  // insertion order would be lost.
  nlohmann::json pairs = nlohmann::json::array();
  for (const auto& [key, value] : dictionary) {
    pairs.push_back(nlohmann::json::array({key, Typed(*value, depth + 1)}));
  }
  return pairs;
}

nlohmann::json Typed(const DicEntry& entry, int depth) {
  nlohmann::json out = nlohmann::json::object();
  // The root is at depth 0; an entry at depth 257 becomes a marker instead, which bounds the
  // recursion.
  if (depth > kMaxDepth) {
    out["UNKNOWN"] = "nested too deeply";
    return out;
  }
  switch (entry.type) {
    case EntryType::BOOL: out["BOOL"] = entry.b(); break;
    case EntryType::INT: out["INT"] = entry.i(); break;
    case EntryType::FLOAT: out["FLOAT"] = FloatForJson(entry.f()); break;
    case EntryType::STRING: out["STRING"] = entry.s(); break;
    case EntryType::DICT: out["DICT"] = DictPairs(entry.d(), depth); break;
    case EntryType::LIST: {
      nlohmann::json items = nlohmann::json::array();
      for (const DicEntryPtr& item : entry.l()) items.push_back(Typed(*item, depth + 1));
      out["LIST"] = std::move(items);
      break;
    }
    default: out["UNKNOWN"] = static_cast<int>(entry.type); break;
  }
  return out;
}

}  // namespace

// Nine significant digits are enough to restore any finite float, and the detour through text
// drops the noise of widening: 0.1f becomes 0.100000001, not 0.10000000149011612.
double FloatForJson(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);  // JSON null
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value,
                              std::chars_format::general, 9);
  double number = 0.0;
  std::from_chars(buffer, result.ptr, number);
  return number;
}

nlohmann::json ToTypedJson(const DicEntry& entry) { return Typed(entry, 0); }

nlohmann::json ToTypedJson(const DataDictionary& dictionary) {
  nlohmann::json out = nlohmann::json::object();
  out["DICT"] = DictPairs(dictionary, 0);
  return out;
}

}  // namespace gorvak
