#include "characters/GadgetManager.h"

namespace gorvak {

GadgetManager& GadgetManager::Get() {
  static GadgetManager instance;
  return instance;
}

bool GadgetManager::GadgetOwned(std::string_view) const { return false; }

}  // namespace gorvak
