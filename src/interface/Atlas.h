#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Sprite.h"

namespace gorvak {

// The sprites of one sprite sheet, found by name.
class Atlas {
 public:
  explicit Atlas(std::string_view spritesheet);

  std::vector<std::shared_ptr<Sprite>> sprites;
  std::vector<std::string> names;

  // The first sprite of that name; none, with a warning, when there is none.
  std::shared_ptr<Sprite> Get(std::string_view name) const;
};

}  // namespace gorvak
