#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "data/EnumNames.h"
#include "weapons/Explosive.h"

namespace gorvak {

// The explosive kinds and the making of their throwers by class name
// ("Explosive" + the kind). It keeps no state of its own.
class ExplosiveManager {
 public:
  ExplosiveManager() = delete;

  enum class EXPLOSIVES { Grenade = 0 };
  static constexpr std::string_view kExplosiveNames[] = {"Grenade"};
  friend constexpr std::span<const std::string_view> EnumNameTable(EXPLOSIVES) { return kExplosiveNames; }

  static constexpr std::string_view kClassPrefix = "Explosive";

  // A new thrower of that class, not yet set up; none for a name that is no
  // explosive class.
  static std::unique_ptr<Explosive> Create(std::string_view aClassName);
};

}  // namespace gorvak
