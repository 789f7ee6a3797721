/*
 * Makes powers from an enum value or a class name. Both ways end in one factory table indexed by
 * the enum value, and the caller owns the result and still has to initialise it.
 */
#include "characters/PowerManager.h"

#include <string>

#include "characters/PowerFastMo.h"
#include "characters/PowerNone.h"
#include "characters/PowerSlowMo.h"
#include "characters/PowerSuperJump.h"
#include "data/EnumNames.h"

namespace gorvak {

namespace {

using PowerFactory = std::unique_ptr<Power> (*)();

template <class P>
std::unique_ptr<Power> Make() {
  return std::make_unique<P>();
}

// In the order of POWERS.
constexpr PowerFactory kFactories[] = {&Make<PowerNone>, &Make<PowerFastMo>, &Make<PowerSlowMo>, &Make<PowerSuperJump>};
// Catches a kind added to only one table; it compares lengths, not order.
static_assert(std::size(kFactories) == std::size(PowerManager::kPowerNames));

}  // namespace

std::unique_ptr<Power> PowerManager::CreatePower(POWERS aPower) {
  const auto index = static_cast<std::size_t>(aPower);
  if (index >= std::size(kFactories)) return nullptr;
  return kFactories[index]();
}

std::unique_ptr<Power> PowerManager::CreatePower(std::string_view aClassName) {
  constexpr std::string_view kPrefix = "Power";
  if (!aClassName.starts_with(kPrefix)) return nullptr;
  // "PowerSlowMo" becomes "SlowMo", value 2, and so the third factory.
  const auto kind = EnumFromName<POWERS>(aClassName.substr(kPrefix.size()));
  if (!kind) return nullptr;
  return CreatePower(*kind);
}

}  // namespace gorvak
