/*
 * Reads the text of a figure file into a description and finds the controller file it names.
 * Parsing goes line by line, with defaults standing for statements left out. The controller is
 * only noted with its line number and resolved in a later call, which can then report a fault at
 * that line.
 */
#include "platform/animation/FigureDescription.h"

#include <filesystem>

#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak {

// A name without a colour gives mid grey, so a body box still draws when the file sets no colour
// for it.
glm::vec3 FigureDescription::Colour(const std::string& name) const {
  const auto found = colours.find(name);
  return found == colours.end() ? glm::vec3(0.5f) : found->second;
}

// A repeated height, build, controller or colour replaces the earlier one, while parts add up in
// file order. Word counts include the keyword, so a colour line has five words.
FigureDescription ParseFigure(std::string_view text, const std::string& file, std::string type) {
  FigureDescription figure;
  figure.type = std::move(type);
  for (const WordLine& line : SplitWordLines(text, file)) {
    const std::string& keyword = line.word(0);
    if (keyword == "height") {
      line.ExpectWords(2, 2);
      figure.height = line.Float(1);
      if (figure.height <= 0.0f) line.Fail("height must be above 0");
    } else if (keyword == "build") {
      line.ExpectWords(2, 2);
      figure.build = line.Float(1);
      if (figure.build <= 0.0f) line.Fail("build must be above 0");
    } else if (keyword == "controller") {
      line.ExpectWords(2, 2);
      figure.controller = line.word(1);
      figure.controllerLine = line.number;
    } else if (keyword == "colour") {
      line.ExpectWords(5, 5);
      figure.colours[line.word(1)] = glm::vec3(line.Float(2), line.Float(3), line.Float(4));
    } else if (keyword == "part") {
      line.ExpectWords(9, 9);
      // The colour must stand on an earlier line than the part. The bone's name is not checked
      // here.
      if (!figure.colours.contains(line.word(2))) line.Fail("no colour \"" + line.word(2) + "\" yet");
      figure.parts.push_back({line.word(1), line.word(2), glm::vec3(line.Float(3), line.Float(4), line.Float(5)),
                              glm::vec3(line.Float(6), line.Float(7), line.Float(8))});
    } else {
      line.Fail("unknown statement \"" + keyword + "\"");
    }
  }
  return figure;
}

std::filesystem::path FigureControllerFile(const FigureDescription& figure, const std::string& figureFile) {
  const std::string written = "../Controllers/" + figure.controller + ".controller";
  std::string problem;
  const auto file = ResourceStore::ResolveBeside(figureFile, written, ResourceStore::Entry::File, problem);
  if (file) return *file;
  // Matches the resolver's wording exactly to tell a missing file from a refused one. If that text
  // changes, a missing controller is reported as refused.
  if (problem == "does not exist") {
    throw TextError(figureFile, figure.controllerLine, "no controller " + figure.controller + " (" + written + ")");
  }
  throw TextError(figureFile, figure.controllerLine,
                           "refused the controller " + figure.controller + ": " + written + " " + problem);
}

FigureDescription LoadFigureFile(const std::string& path) {
  // The file's name without its extension becomes the type: Gorvak.figure gives "Gorvak".
  return ParseFigure(ReadWholeFile(path), path, std::filesystem::path(path).stem().string());
}

}  // namespace gorvak
