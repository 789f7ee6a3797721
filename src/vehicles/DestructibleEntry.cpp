/*
 * Decides from an object's name and its branch's request which entry and behaviour it gets,
 * without touching the object. Entries are tried from the most particular to the most general: the
 * name's first part, the branch's type, then "Default". The wildcard is weighed last, as its
 * effect depends on the entry found.
 */
#include "vehicles/DestructibleEntry.h"

#include "vehicles/DestructibleManager.h"

namespace gorvak {

namespace {

constexpr std::string_view kDefaultEntry = "Default";
constexpr std::string_view kDynamic = "Dynamic";
constexpr std::string_view kBuilding = "Building";
constexpr std::string_view kNoWildcard = "None";
constexpr const char* kProp = "Destructible";

}  // namespace

// Without a "_" find gives npos and substr takes the whole name; "Barrel_Red_02" gives "Barrel".
std::string DestructibleKey(std::string_view aName) { return std::string(aName.substr(0, aName.find('_'))); }

std::optional<DestructibleChoice> ChooseDestructible(std::string_view aName, const DestructibleRequest& aRequest,
                                                     const std::function<bool(const std::string&)>& hasEntry) {
  DestructibleChoice choice;
  choice.key = DestructibleKey(aName);
  choice.behaviour = aRequest.behaviour.empty() ? kProp : aRequest.behaviour;
  // A plain prop inside a building branch is no building.
  if (aRequest.type == kBuilding && aName.find(kBuilding) == std::string_view::npos) choice.behaviour = kProp;
  if (hasEntry(choice.key)) {
    choice.entry = choice.key;
  } else if (aRequest.type != kDynamic && hasEntry(aRequest.type)) {
    choice.entry = aRequest.type;
  } else {
    choice.entry = kDefaultEntry;
  }
  // An entry of its own wins over the wildcard; "Default" does not.
  const std::string_view wildcard = aRequest.exclusionWildcard;
  const bool matches = !wildcard.empty() && wildcard != kNoWildcard && aName.find(wildcard) != std::string_view::npos;
  // With the wildcard "Wall", "Wall_3" stays scenery unless "Wall" or the branch's type has an
  // entry.
  if (matches && choice.entry == kDefaultEntry) return std::nullopt;
  if (choice.entry == kDefaultEntry && !hasEntry(choice.entry)) return std::nullopt;
  return choice;
}

}  // namespace gorvak
