#pragma once

#include <string_view>

namespace gorvak {

// The hero's gadgets (time freeze, pigeon, magnet, cash for kills, rapid
// fire). For now the hero owns none.
class GadgetManager {
 public:
  static GadgetManager& Get();


  // Whether the hero owns the gadget of that name ("CashForKills").
  bool GadgetOwned(std::string_view aGadget) const;
};

}  // namespace gorvak
