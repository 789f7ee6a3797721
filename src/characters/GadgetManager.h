#pragma once

#include "data/ServiceSlot.h"

#include <string>
#include <string_view>
#include <vector>

namespace gorvak {

// The hero's gadgets (time freeze, pigeon, magnet, cash for kills, rapid
// fire). For now nothing hands them out: the hero owns what is listed here.
class GadgetManager {
 public:
  static GadgetManager& Get() { return ServiceSlot<GadgetManager>::Get(); }

  std::vector<std::string> ownedGadgets;

  // Whether the hero owns the gadget of that name ("CashForKills").
  bool GadgetOwned(std::string_view aGadget) const;
};

}  // namespace gorvak
