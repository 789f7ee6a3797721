#pragma once

#include <memory>
#include <span>

#include "characters/Gadget.h"

namespace gorvak {

// A character that carries gadgets (the hero). Whoever asks whether a
// gadget is owned reads the list through this.
class GadgetOwner {
 public:
  virtual ~GadgetOwner() = default;
  virtual std::span<const std::unique_ptr<Gadget>> OwnedGadgets() const = 0;
};

}  // namespace gorvak
