#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "characters/Gadget.h"
#include "data/ServiceSlot.h"

namespace gorvak {

// The kinds of gadget, the factory that makes one from its kind, and the
// question whether the hero owns one.
class GadgetManager {
 public:
  enum class GADGETS { TimeFreeze = 0, Pigeon = 1, Magnet = 2, CashForKills = 3, RapidFire = 4 };
  static constexpr std::string_view kGadgetNames[] = {"TimeFreeze", "Pigeon", "Magnet", "CashForKills", "RapidFire"};
  friend constexpr std::span<const std::string_view> EnumNameTable(GADGETS) { return kGadgetNames; }

  static GadgetManager& Get() { return ServiceSlot<GadgetManager>::Get(); }

  // At mission set-up; the gadgets live in the hero's list, not here.
  void Initialize() {}

  // Whether the hero owns a gadget of that class name ("CashForKills"),
  // active or not; false while there is no hero (Scripts' hero, read
  // through GadgetOwner).
  bool GadgetOwned(std::string_view aGadgetname) const;
  // The same question about a list of gadgets.
  static bool GadgetOwned(std::span<const std::unique_ptr<Gadget>> aGadgets, std::string_view aGadgetname);

  // A new, uninitialised gadget of that kind.
  static std::unique_ptr<Gadget> CreateGadget(GADGETS aGadget);
  // The same by class name; none for a name that is no gadget.
  static std::unique_ptr<Gadget> CreateGadget(std::string_view aClassName);
};

}  // namespace gorvak
