#pragma once

#include <string>

#include "platform/core/FieldTable.h"
#include "platform/ui/Graphic.h"

namespace gorvak {

class Font;

// Where the lines of a text sit inside its rectangle.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

// A UTF-8 text drawn with the interface font. Lines break at line feeds
// and, with wrapping on, between words that would leave the rectangle.
class Text : public Graphic {
 public:
  static const FieldTable<Text>& Fields();

  const char* kind() const override { return "Text"; }

  std::string text;
  // Line height in canvas units.
  float fontSize = 24.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1.0f;
  bool outline = false;
  Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  glm::vec2 outlineDistance{1.0f, -1.0f};

  std::shared_ptr<UiTexture> texture() const override;

  // The text cut into the lines it is drawn as.
  std::vector<std::u32string> Lines() const;
  // The width of one line in canvas units.
  float LineWidth(const std::u32string& line) const;

 protected:
  void PopulateMesh(std::vector<UiVertex>& triangles) const override;

 private:
  void AddLine(std::vector<UiVertex>& triangles, const std::u32string& line, glm::vec2 pen,
               const glm::vec2& shift, const Color& color) const;
};

}  // namespace gorvak
