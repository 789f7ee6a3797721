#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/UiTypes.h"

namespace gorvak {

// A TrueType font and the atlas its glyphs are rendered into on first use.
// Glyphs are rendered once at a base size and scaled for every text size.
class Font {
 public:
  struct Glyph {
    // Placement against the pen on the baseline, in base-size pixels, y up.
    glm::vec2 offset{0.0f};
    glm::vec2 size{0.0f};
    float advance = 0.0f;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
  };

  static constexpr float kBaseSize = 48.0f;
  // The interface font ships with the game, its licence beside it.
  static constexpr const char* kDefaultPath = "Fonts/DejaVuSans.ttf";

  // Throws std::runtime_error naming the file when it cannot be read.
  explicit Font(const std::string& file);
  // The font at a resource path below the assets folder; none, with the
  // reason logged, when the path is refused or the file is missing or broken.
  static std::unique_ptr<Font> Load(std::string_view resourcePath);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The interface font (kDefaultPath), loaded on first use; none (and an
  // error logged once) when the font file is missing.
  static Font* Default();

  const Glyph& GetGlyph(char32_t codePoint);
  float Kerning(char32_t left, char32_t right) const;
  // Per base-size pixel: the ascent above and descent below the baseline, and
  // the step from one line to the next.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  float lineHeight() const { return lineHeight_; }

  std::shared_ptr<UiTexture> atlas() const { return atlas_; }

 private:
  struct FontData;
  Glyph Render(char32_t codePoint);

  std::unique_ptr<FontData> data_;
  std::shared_ptr<UiTexture> atlas_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  // Shelf packing: the pen in the atlas and the tallest glyph on this shelf.
  int penX_ = 1;
  int penY_ = 1;
  int shelfHeight_ = 0;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  float lineHeight_ = 0.0f;
};

}  // namespace gorvak
