#pragma once

#include <string>
#include <string_view>

#include "platform/ui/UiTypes.h"

namespace gorvak {

// Draws one line of a sprite description onto a sprite's pixels, whose top
// left corner sits at (originX, originY) of the sheet. Coordinates are
// sprite pixels from the top left; colours are #rrggbb or #rrggbbaa.
//
//   rect   x y w h colour
//   round  x y w h radius colour
//   circle cx cy r colour
//   ring   cx cy r width colour
//   line   x1 y1 x2 y2 width colour
//   poly   colour x1 y1 x2 y2 x3 y3 ...
//
// Returns an empty string, or what is wrong with the line.
std::string DrawShape(std::string_view line, UiTexture& sheet, int originX, int originY, int width, int height);

}  // namespace gorvak
