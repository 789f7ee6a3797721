/*
 * Registers the fixed table's layer names with the host's layers.
 */
#include "data/GameLayers.h"

namespace gorvak {

void GameLayers::NameHostLayers() {
  for (const Entry& entry : kTable) Layers::SetName(entry.layer, entry.name);
}

}  // namespace gorvak
