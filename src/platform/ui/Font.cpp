#include "platform/ui/Font.h"

#include <stdexcept>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "platform/core/Log.h"
#include "platform/text/TextFile.h"

namespace gorvak {

namespace {
constexpr int kAtlasSize = 1024;
constexpr int kPadding = 2;
}  // namespace

struct Font::FontData {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  float scale = 1.0f;
};

Font::Font(const std::string& file) : data_(std::make_unique<FontData>()) {
  const std::string bytes = ReadWholeFile(file);
  data_->bytes.assign(bytes.begin(), bytes.end());
  if (data_->bytes.empty() || !stbtt_InitFont(&data_->info, data_->bytes.data(), stbtt_GetFontOffsetForIndex(data_->bytes.data(), 0))) {
    throw std::runtime_error("Font file is not a TrueType font: " + file);
  }
  data_->scale = stbtt_ScaleForPixelHeight(&data_->info, kBaseSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&data_->info, &ascent, &descent, &gap);
  ascent_ = ascent * data_->scale;
  descent_ = -descent * data_->scale;
  lineHeight_ = (ascent - descent + gap) * data_->scale;
  atlas_ = std::make_shared<UiTexture>(kAtlasSize, kAtlasSize);
}

Font::~Font() = default;

Font* Font::Default() {
  static std::unique_ptr<Font> font;
  static bool tried = false;
  if (!tried) {
    tried = true;
    try {
      font = std::make_unique<Font>(kDefaultFile);
    } catch (const std::exception& e) {
      Log::Error(std::string("[Font] ") + e.what());
    }
  }
  return font.get();
}

const Font::Glyph& Font::GetGlyph(char32_t codePoint) {
  auto found = glyphs_.find(codePoint);
  if (found != glyphs_.end()) return found->second;
  return glyphs_.emplace(codePoint, Render(codePoint)).first->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
  return stbtt_GetCodepointKernAdvance(&data_->info, int(left), int(right)) * data_->scale;
}

Font::Glyph Font::Render(char32_t codePoint) {
  Glyph glyph;
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&data_->info, int(codePoint), &advance, &bearing);
  glyph.advance = advance * data_->scale;
  int width = 0, height = 0, xoff = 0, yoff = 0;
  unsigned char* bitmap = stbtt_GetCodepointBitmap(&data_->info, 0, data_->scale, int(codePoint), &width, &height, &xoff, &yoff);
  if (!bitmap || width == 0 || height == 0) {
    stbtt_FreeBitmap(bitmap, nullptr);
    return glyph;
  }
  if (penX_ + width + kPadding > kAtlasSize) {
    penX_ = 1;
    penY_ += shelfHeight_ + kPadding;
    shelfHeight_ = 0;
  }
  if (penY_ + height + kPadding > kAtlasSize) {
    stbtt_FreeBitmap(bitmap, nullptr);
    Log::Warning("[Font] Glyph atlas is full; a character will not show.");
    return glyph;
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = atlas_->Pixel(penX_ + x, penY_ + y);
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = bitmap[y * width + x];
    }
  }
  stbtt_FreeBitmap(bitmap, nullptr);
  const float size = float(kAtlasSize);
  glyph.offset = glm::vec2(float(xoff), float(-(yoff + height)));
  glyph.size = glm::vec2(float(width), float(height));
  glyph.uvMin = glm::vec2(float(penX_) / size, float(penY_) / size);
  glyph.uvMax = glm::vec2(float(penX_ + width) / size, float(penY_ + height) / size);
  penX_ += width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, height);
  ++atlas_->version;
  return glyph;
}

}  // namespace gorvak
