#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace gorvak {

struct DestructibleRequest;

// Which "Destructibles" entry an object of a level branch takes and which
// behaviour it gets, from its name alone.
struct DestructibleChoice {
  std::string entry;      // the entry of "Destructibles"
  std::string behaviour;  // "Destructible" or "DestructibleBuilding"
  std::string key;        // the name's first part, before its first "_"
};

// The first part of a name, before its first "_" (all of it without one).
std::string DestructibleKey(std::string_view aName);

// The entry and behaviour of an object named aName in a branch set up with
// aRequest; none when it stays plain scenery: its name holds the branch's
// wildcard and it would only take "Default", or there is no entry at all to
// take (hasEntry answers whether "Destructibles" has an entry).
std::optional<DestructibleChoice> ChooseDestructible(std::string_view aName, const DestructibleRequest& aRequest,
                                                     const std::function<bool(const std::string&)>& hasEntry);

}  // namespace gorvak
