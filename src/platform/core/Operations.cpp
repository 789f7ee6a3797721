/*
 * Keeps named callbacks in a list searched by exact name; defining a name again replaces its
 * function in place.
 */
#include "platform/core/Operations.h"

namespace gorvak {

void Operations::Define(std::string name, Function function) {
  for (Entry& entry : entries_) {
    if (entry.name == name) {
      entry.function = std::move(function);
      return;
    }
  }
  entries_.push_back(Entry{std::move(name), std::move(function)});
}

void Operations::Define(std::string name, std::function<void()> function) {
  // Wrapped to ignore the argument, so both kinds are stored and called alike.
  Define(std::move(name), Function([f = std::move(function)](std::string_view) { f(); }));
}

const Operations::Function* Operations::Find(std::string_view name) const {
  for (const Entry& entry : entries_) {
    // Points into entries_, so a later Define can make the pointer invalid.
    if (entry.name == name) return &entry.function;
  }
  return nullptr;
}

}  // namespace gorvak
