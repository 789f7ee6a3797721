#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/Image.h"

namespace gorvak {

// A skin of a figure: a palette strip, one texel per colour name of the
// figure (FigurePalette order). The skin's file is a data text under the
// resource path, each line a colour name and its colour as a list of three
// floats, 0 to 1, or ints, 0 to 255:
//   torso [0.42,0.16,0.12]
// A colour the skin leaves out keeps the figure's own.
struct SkinPalette {
  // The strip for a figure whose palette and own colours are given. None,
  // with the reason (file and line) in problem, when the file is missing,
  // is no data text or names a colour the figure does not have.
  static std::optional<Image> Load(const std::string& aResourcePath, const std::vector<std::string>& aPalette,
                                   const std::vector<Color>& anOwnColours, std::string& problem);
};

}  // namespace gorvak
