#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/TextProblem.h"
#include "platform/ui/Sprite.h"

namespace gorvak {

// Sprite sheets are drawn when they are loaded, from a text that describes
// each sprite as a few filled shapes (see SpriteShapes). A sheet is loaded
// once per resource path and kept.
class SpriteSheet {
 public:
  // Every sprite of the sheet at a resource path ("Sprites/Gorvak2Icons"),
  // in the order the text lists them; empty (and a warning) when missing.
  static const std::vector<std::shared_ptr<Sprite>>& Load(std::string_view resourcePath);

  // One sprite by resource path: the sheet's first sprite when the path
  // names a sheet, else "<sheet>/<sprite name>". None when neither exists.
  static std::shared_ptr<Sprite> LoadSprite(std::string_view resourcePath);

  // Builds a sheet from description text; errors name the file and line.
  static std::vector<std::shared_ptr<Sprite>> Build(std::string_view text, std::string_view fileName);
  // The same sheet, with the lines it skipped or drew in part handed back
  // instead of logged.
  static std::vector<std::shared_ptr<Sprite>> Build(std::string_view text, std::vector<TextProblem>& problems);

  static void ClearCache();
};

}  // namespace gorvak
