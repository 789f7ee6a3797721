/*
 * Finds a named entry in one set of the shared data, turning each failed step into a null result
 * and a logged error. Nothing found is cached, so each call sees the data as it is now.
 */
#include "weapons/NamedEntries.h"

#include <utility>

#include "data/Data.h"
#include "data/DataDictionary.h"
#include "data/DicEntry.h"
#include "platform/core/Log.h"

namespace gorvak {

NamedEntries::NamedEntries(std::string set, std::string owner) : set_(std::move(set)), owner_(std::move(owner)) {}

const DataDictionary* NamedEntries::Find(const std::string& name) {
  if (name == kNone) return nullptr;
  const std::shared_ptr<DataDictionary>& shared = Data::Get().Shared;
  const DicEntry* set = shared ? shared->Find(set_) : nullptr;
  if (!set || set->type != EntryType::DICT) {
    Report(name, "the shared data has no set " + set_);
    return nullptr;
  }
  const DicEntry* entry = set->d().Find(name);
  if (!entry) {
    Report(name, set_ + " has no entry " + name);
    return nullptr;
  }
  if (entry->type != EntryType::DICT) {
    Report(name, set_ + "/" + name + " is not a dictionary");
    return nullptr;
  }
  // Points into the shared data, which the caller does not own.
  return &entry->d();
}

void NamedEntries::Report(const std::string& name, const std::string& why) {
  // Only the name is remembered, not the reason: a second, different failure of the same name
  // stays silent until Forget.
  if (!reported_.insert(name).second) return;
  Log::Error(owner_ + " " + why + "; " + name + " is played as None.");
}

}  // namespace gorvak
