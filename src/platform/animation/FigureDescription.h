#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace gorvak {

// A box of the body, carried by one bone: its size and centre in the bone's
// space and the name of its colour.
struct FigurePart {
  std::string bone;
  std::string colour;
  glm::vec3 size{0.1f};
  glm::vec3 at{0.0f};
};

// A figure as an animator describes it: overall height, how broad it is
// built, the colours of its body and the extra parts (helmets, plates,
// packs) that give it its own outline.
//
// Figure files (".figure"), one statement a line:
//   height 1.85
//   build 1.1                         width of body and limbs against the norm
//   controller Gorvak                 its controller in ../Controllers
//   colour torso 0.2 0.35 0.22        the body's colours: skin, torso, arms,
//                                     legs, feet, and any a part names
//   part Head helmet 0.24 0.1 0.26 0 0.2 0
//                                     bone, colour, size, centre
struct FigureDescription {
  std::string type;
  float height = 1.85f;
  float build = 1.0f;
  std::string controller;
  int controllerLine = 0;  // the line that names it, for faults
  std::map<std::string, glm::vec3> colours;
  std::vector<FigurePart> parts;

  glm::vec3 Colour(const std::string& name) const;
};

FigureDescription ParseFigure(std::string_view text, const std::string& file, std::string type);
FigureDescription LoadFigureFile(const std::string& path);

// The file of the figure's controller, ../Controllers/NAME.controller from
// the figure file; it must lie in the figure's asset tree. Throws
// TextError at the controller line when it is missing or refused.
std::filesystem::path FigureControllerFile(const FigureDescription& figure, const std::string& figureFile);

}  // namespace gorvak
