#include "characters/GadgetManager.h"

#include <algorithm>

namespace gorvak {

bool GadgetManager::GadgetOwned(std::string_view aGadget) const {
  return std::find(ownedGadgets.begin(), ownedGadgets.end(), aGadget) != ownedGadgets.end();
}

}  // namespace gorvak
