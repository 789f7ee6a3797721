/*
 * Lays out a text with the default font and turns it into textured quads. Lines decodes the UTF-8
 * and breaks it up, measuring with LineWidth; PopulateMesh places the block and each line by the
 * alignment, then calls AddLine once per line and pass to emit the glyphs. Font measures are in
 * the font's base size and are scaled by fontSize throughout. The field table at the end exposes
 * the settings by name.
 */
#include "platform/ui/Text.h"

#include "platform/core/FieldRules.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Utf8.h"

namespace gorvak {

namespace {

// Horizontal and vertical placement factors of each anchor (0 left/bottom, 1 right/top).
struct AnchorFactors {
  float x;
  float y;
};
// Indexed by the value of TextAnchor, so the order must follow that enum entry by entry.
constexpr AnchorFactors kAnchorFactors[9] = {
    {0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {0.5f, 0.5f},
    {1.0f, 0.5f}, {0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f},
};

}  // namespace

std::shared_ptr<UiTexture> Text::texture() const {
  Font* font = Font::Default();
  return font ? font->atlas() : nullptr;
}

float Text::LineWidth(const std::u32string& line) const {
  Font* font = Font::Default();
  if (!font) return 0.0f;
  const float scale = fontSize / Font::kBaseSize;
  float width = 0.0f;
  for (std::size_t i = 0; i < line.size(); ++i) {
    width += font->GetGlyph(line[i]).advance;
    if (i + 1 < line.size()) width += font->Kerning(line[i], line[i + 1]);
  }
  return width * scale;
}

std::vector<std::u32string> Text::Lines() const {
  std::vector<std::u32string> lines{U""};
  const std::vector<char32_t> points = DecodeUtf8(text);
  // Without a rectangle the limit is 0, which turns wrapping off.
  const float limit = rectTransform() ? rectTransform()->size().x : 0.0f;
  std::size_t lastSpace = std::u32string::npos;
  for (char32_t point : points) {
    if (point == U'\n') {
      lines.emplace_back();
      lastSpace = std::u32string::npos;
      continue;
    }
    if (point == U'\r') continue;
    std::u32string& line = lines.back();
    line.push_back(point);
    if (point == U' ') lastSpace = line.size() - 1;
    // The check runs as each character is added. In "aa bb", if the last b passes the limit,
    // lastSpace is 2: "bb" moves to a new line, "aa" stays and the space is dropped. A word with
    // no space before it on its line runs on past the limit.
    if (wrap && limit > 0.0f && lastSpace != std::u32string::npos && LineWidth(line) > limit) {
      std::u32string rest = line.substr(lastSpace + 1);
      line.resize(lastSpace);
      // line refers into lines, so it has to be finished with before push_back, which may move the
      // strings.
      lines.push_back(std::move(rest));
      lastSpace = std::u32string::npos;
    }
  }
  return lines;
}

void Text::PopulateMesh(std::vector<UiVertex>& triangles) const {
  Font* font = Font::Default();
  if (!font || text.empty()) return;
  const float scale = fontSize / Font::kBaseSize;
  const float step = font->lineHeight() * scale * lineSpacing;
  const std::vector<std::u32string> lines = Lines();
  const UiRect r = rectTransform()->localRect();
  const AnchorFactors anchor = kAnchorFactors[static_cast<int>(alignment)];
  const float blockHeight = step * float(lines.size());
  // y grows upward. In a rectangle from 0 to 100 with three lines of step 20, a middle anchor
  // gives 0 + (100 - 60) * 0.5 + 60 = 80 as the top of the block.
  const float top = r.min.y + (r.size().y - blockHeight) * anchor.y + blockHeight;
  const glm::vec2 shifts[4] = {outlineDistance, -outlineDistance, glm::vec2(outlineDistance.x, -outlineDistance.y),
                               glm::vec2(-outlineDistance.x, outlineDistance.y)};
  // Four shifted copies of the text make the outline; the text itself is added last so that it
  // lies over them.
  const int passes = outline ? 5 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const bool main = pass == passes - 1;
    const glm::vec2 shift = main ? glm::vec2(0.0f) : shifts[pass];
    // The outline's alpha is multiplied by the text's, so both fade together.
    Color colour = main ? drawColor() : outlineColor * glm::vec4(1, 1, 1, drawColor().a);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const float baseline = top - step * float(i) - font->ascent() * scale;
      const float x = r.min.x + (r.size().x - LineWidth(lines[i])) * anchor.x;
      AddLine(triangles, lines[i], glm::vec2(x, baseline), shift, colour);
    }
  }
}

void Text::AddLine(std::vector<UiVertex>& triangles, const std::u32string& line, glm::vec2 pen,
                   const glm::vec2& shift, const Color& color) const {
  Font* font = Font::Default();
  const float scale = fontSize / Font::kBaseSize;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Font::Glyph& glyph = font->GetGlyph(line[i]);
    // A glyph without width adds no quad but still moves the pen.
    if (glyph.size.x > 0.0f) {
      const glm::vec2 low = pen + shift + glyph.offset * scale;
      AddQuad(triangles, UiRect{low, low + glyph.size * scale}, glyph.uvMin, glyph.uvMax, color);
    }
    pen.x += glyph.advance * scale;
    // Advance and kerning must add up as in LineWidth, or centred and right-aligned lines would be
    // off.
    if (i + 1 < line.size()) pen.x += font->Kerning(line[i], line[i + 1]) * scale;
  }
}

namespace {

const Choices<TextAnchor> kAnchors = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

}  // namespace

const FieldTable<Text>& Text::Fields() {
  static const FieldTable<Text> table =
      FieldTable<Text>()
          .Inherit(Graphic::Fields())
          .Add("text", &Text::text)
          .Add(
              "fontSize", ValueKind::Float, [](const Text& t) { return FieldValue::Float(t.fontSize); },
              [](Text& t, const FieldValue& v) {
                // Thrown before the assignment, so the old size stays.
                if (v.AsFloat() <= 0.0f) throw FieldError("a font size is above 0");
                t.fontSize = v.AsFloat();
              })
          .Add(
              "alignment", ValueKind::String, [](const Text& t) { return ChoiceName(t.alignment, kAnchors); },
              [](Text& t, const FieldValue& v) { t.alignment = Choose(v, kAnchors); })
          .Add("wrap", &Text::wrap)
          .Add("lineSpacing", &Text::lineSpacing)
          .Add("outline", &Text::outline)
          .Add("outlineColor", &Text::outlineColor)
          .Add("outlineDistance", &Text::outlineDistance);
  return table;
}

}  // namespace gorvak
