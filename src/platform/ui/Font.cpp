/*
 * Reads a TrueType file into memory, checks its table directory, and renders glyphs on demand into
 * one atlas texture. The constructor sets the scale and line metrics that later lookups rely on;
 * Load turns its exceptions into a log entry and null. GetGlyph answers from the cache or calls
 * Render, which packs the bitmap at a pen shared by all glyphs and moves that pen on. Atlas space
 * is not given back, so each new visible glyph uses some up.
 */
#include "platform/ui/Font.h"

#include <cstdint>
#include <stdexcept>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "platform/core/Log.h"
#include "platform/resources/ResourceStore.h"
#include "platform/text/TextFile.h"

namespace gorvak {

namespace {
constexpr int kAtlasSize = 1024;
constexpr int kPadding = 2;

// The caller checks that at + count stays inside the bytes. The first byte weighs most: 0x01 0x02
// gives 258.
std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

// The font reader trusts the file: before it sees the bytes, the table
// directory and every table it names must lie inside them.
bool TablesInside(const std::vector<unsigned char>& bytes, int start) {
  constexpr std::size_t kHeader = 12;
  constexpr std::size_t kRecord = 16;
  // The size is tested first because the subtraction is unsigned and would wrap for a shorter
  // file.
  if (start < 0 || bytes.size() < kHeader || std::size_t(start) > bytes.size() - kHeader) return false;
  const std::size_t count = BigEndian(bytes, std::size_t(start) + 4, 2);
  const std::size_t directory = std::size_t(start) + kHeader;
  if (count == 0 || count > (bytes.size() - directory) / kRecord) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t record = directory + i * kRecord;
    const std::uint64_t offset = BigEndian(bytes, record + 8, 4);
    const std::uint64_t length = BigEndian(bytes, record + 12, 4);
    // Both values were widened to 64 bits, so the sum of two large 32-bit numbers cannot wrap
    // around and pass.
    if (offset + length > bytes.size()) return false;
  }
  return true;
}
}  // namespace

struct Font::FontData {
  // The font info keeps a pointer into these bytes, so they must stay unchanged for as long as it
  // is used.
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  float scale = 1.0f;
};

Font::Font(const std::string& file) : data_(std::make_unique<FontData>()) {
  const std::string bytes = ReadWholeFile(file);
  data_->bytes.assign(bytes.begin(), bytes.end());
  // A collection names its first font's place at bytes 12 to 15.
  const int start = data_->bytes.size() < 16 ? -1 : stbtt_GetFontOffsetForIndex(data_->bytes.data(), 0);
  // A file under 16 bytes has start -1, which TablesInside rejects before the font reader runs.
  if (!TablesInside(data_->bytes, start) || !stbtt_InitFont(&data_->info, data_->bytes.data(), start)) {
    throw std::runtime_error(file + ": not a TrueType font");
  }
  data_->scale = stbtt_ScaleForPixelHeight(&data_->info, kBaseSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&data_->info, &ascent, &descent, &gap);
  ascent_ = ascent * data_->scale;
  // The reader gives the descent as a negative number below the baseline; it is stored as a
  // positive distance.
  descent_ = -descent * data_->scale;
  lineHeight_ = (ascent - descent + gap) * data_->scale;
  atlas_ = std::make_shared<UiTexture>(kAtlasSize, kAtlasSize);
}

Font::~Font() = default;

std::unique_ptr<Font> Font::Load(std::string_view resourcePath) {
  const auto file = ResourceStore::Resolve(resourcePath);
  if (!file) {
    Log::Error("[Font] No font file \"" + std::string(resourcePath) + "\" in the assets folder");
    return nullptr;
  }
  try {
    return std::make_unique<Font>(file->string());
  } catch (const std::exception& e) {
    Log::Error(std::string("[Font] ") + e.what());
    return nullptr;
  }
}

Font* Font::Default() {
  static std::unique_ptr<Font> font;
  // Remembers a failed attempt too, so a missing font is not looked up and logged again on later
  // calls.
  static bool tried = false;
  if (!tried) {
    tried = true;
    font = Load(kDefaultPath);
  }
  return font.get();
}

const Font::Glyph& Font::GetGlyph(char32_t codePoint) {
  auto found = glyphs_.find(codePoint);
  if (found != glyphs_.end()) return found->second;
  // Blank results are cached as well. References handed out survive later insertions, since an
  // unordered_map does not move its elements.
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
  // A space has no bitmap but keeps its advance, so the text pen still moves.
  if (!bitmap || width == 0 || height == 0) {
    stbtt_FreeBitmap(bitmap, nullptr);
    return glyph;
  }
  // Starts a new shelf when the glyph would cross the right edge: at pen 1000 a width of 30 needs
  // 1032, more than 1024.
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
  // yoff runs down from the baseline to the bitmap's top. With yoff -26 and height 36 the bottom
  // lies at -10, ten pixels below the baseline.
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
