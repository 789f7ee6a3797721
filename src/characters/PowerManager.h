#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "characters/Power.h"

namespace gorvak {

// The kinds of power a hero can have, and the factory that makes one from
// its name. Stateless.
class PowerManager {
 public:
  enum class POWERS { None = 0, FastMo = 1, SlowMo = 2, SuperJump = 3 };
  static constexpr std::string_view kPowerNames[] = {"None", "FastMo", "SlowMo", "SuperJump"};
  friend constexpr std::span<const std::string_view> EnumNameTable(POWERS) { return kPowerNames; }

  PowerManager() = delete;

  // At mission set-up; the powers keep no mission state here.
  static void Initialize() {}

  // A new, uninitialised power of that kind ("Power" + its name).
  static std::unique_ptr<Power> CreatePower(POWERS aPower);
  // The same by class name ("PowerSlowMo"); none for a name that is no power.
  static std::unique_ptr<Power> CreatePower(std::string_view aClassName);
};

}  // namespace gorvak
