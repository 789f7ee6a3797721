#include "characters/GadgetManager.h"

#include <algorithm>

namespace gorvak {

GadgetManager& GadgetManager::Get() {
  static GadgetManager instance;
  return instance;
}

bool GadgetManager::GadgetOwned(std::string_view aGadget) const {
  return std::find(ownedGadgets.begin(), ownedGadgets.end(), aGadget) != ownedGadgets.end();
}

}  // namespace gorvak
