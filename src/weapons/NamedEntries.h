#pragma once

#include <set>
#include <string>

#include "data/DataError.h"
#include "data/GenericFunctionsScript.h"

namespace gorvak {

class DataDictionary;

// The entries of one set of the shared data ("Impacts", "Explosions",
// "AreaDamage") by name. "None" names no entry and is never looked up. A
// name the set lacks is logged once, as an error, and then read as "None":
// an effect that is missing must never keep a projectile from ending.
class NamedEntries {
 public:
  static constexpr const char* kNone = "None";

  NamedEntries(std::string set, std::string owner);

  // The entry, or none for "None" and for a name that is missing.
  const DataDictionary* Find(const std::string& name);
  // Fills the record from the entry of that name; false for "None", for a
  // missing name and for an entry whose values are of the wrong kind (also
  // logged once: the checker of the data tool names its line).
  template <class R>
  bool Read(const std::string& name, R& record) {
    const DataDictionary* entry = Find(name);
    if (!entry) return false;
    try {
      GenericFunctionsScript::ParseDictionaryToClass(*entry, record);
    } catch (const DataError& error) {
      Report(name, set_ + "/" + name + ": " + error.what());
      return false;
    }
    return true;
  }
  // Names reported so far (at mission set-up they may be reported again).
  void Forget() { reported_.clear(); }

 private:
  void Report(const std::string& name, const std::string& why);

  std::string set_;
  std::string owner_;  // "[ImpactManager]", for the log
  std::set<std::string> reported_;
};

}  // namespace gorvak
