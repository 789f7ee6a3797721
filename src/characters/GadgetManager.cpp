/*
 * Makes gadgets from their kind or class name and answers whether the hero owns one. A class name
 * is first turned into its GADGETS value, which then indexes the factory table; ownership is read
 * from the hero's own list, by type name.
 */
#include "characters/GadgetManager.h"

#include <algorithm>

#include "characters/CashForKills.h"
#include "characters/GadgetOwner.h"
#include "characters/Magnet.h"
#include "characters/Pigeon.h"
#include "characters/RapidFire.h"
#include "characters/TimeFreeze.h"
#include "data/EnumNames.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

using GadgetFactory = std::unique_ptr<Gadget> (*)();

template <class G>
std::unique_ptr<Gadget> Make() {
  return std::make_unique<G>();
}

// In the order of GADGETS.
constexpr GadgetFactory kFactories[] = {&Make<TimeFreeze>, &Make<Pigeon>, &Make<Magnet>, &Make<CashForKills>,
                                        &Make<RapidFire>};
// Catches a missing entry, but not two entries in the wrong order.
static_assert(std::size(kFactories) == std::size(GadgetManager::kGadgetNames));

}  // namespace

bool GadgetManager::GadgetOwned(std::string_view aGadgetname) const {
  // Without a registered hero the cast gives null, and the answer is false.
  const auto* owner = dynamic_cast<const GadgetOwner*>(Scripts::Get().gorvak.get());
  return owner != nullptr && GadgetOwned(owner->OwnedGadgets(), aGadgetname);
}

bool GadgetManager::GadgetOwned(std::span<const std::unique_ptr<Gadget>> aGadgets, std::string_view aGadgetname) {
  return std::any_of(aGadgets.begin(), aGadgets.end(), [aGadgetname](const std::unique_ptr<Gadget>& gadget) {
    // Empty entries are skipped; the type matches only after Initialize has replaced "Default".
    return gadget && gadget->type == aGadgetname;
  });
}

std::unique_ptr<Gadget> GadgetManager::CreateGadget(GADGETS aGadget) {
  const auto index = static_cast<std::size_t>(aGadget);
  // A negative value becomes a huge index in the cast, so this one test covers both ends.
  if (index >= std::size(kFactories)) return nullptr;
  return kFactories[index]();
}

std::unique_ptr<Gadget> GadgetManager::CreateGadget(std::string_view aClassName) {
  const auto kind = EnumFromName<GADGETS>(aClassName);
  if (!kind) return nullptr;
  return CreateGadget(*kind);
}

}  // namespace gorvak
