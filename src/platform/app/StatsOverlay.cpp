/*
 * Gathers finished frames into running sums and draws their averages as a panel of text in the
 * window's top left corner. FrameStart handles the key and calls Gather, which calls Refresh when
 * new figures are due; Draw shows the lines Refresh left. Sums and lines are cleared when the
 * overlay is toggled, so old frames do not colour new figures.
 */
#include "platform/app/StatsOverlay.h"

#include <SDL.h>

#include <cstdio>

#include "platform/input/InputSystem.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/Font.h"
#include "platform/window/WindowBackend.h"

namespace gorvak {

namespace {

constexpr float kFontPixels = 16.0f;
constexpr float kMargin = 8.0f;
constexpr float kValueColumn = 190.0f;  // where the figures end, right-aligned
const Color kTextColour{1.0f, 1.0f, 1.0f, 1.0f};
const Color kBackColour{0.0f, 0.0f, 0.0f, 0.6f};

std::string Figure(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Corners run a low left, b low right, c high right, d high left; the two triangles share the
// diagonal from a to c.
void AddQuad(std::vector<UiVertex>& triangles, glm::vec2 low, glm::vec2 high, glm::vec2 uvLow, glm::vec2 uvHigh,
             const Color& colour) {
  // Atlas rows run top down, the window's y up: the quad's top takes uv's low v.
  const UiVertex a{low, {uvLow.x, uvHigh.y}, colour};
  const UiVertex b{{high.x, low.y}, {uvHigh.x, uvHigh.y}, colour};
  const UiVertex c{high, {uvHigh.x, uvLow.y}, colour};
  const UiVertex d{{low.x, high.y}, {uvLow.x, uvLow.y}, colour};
  triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

// Adds up the same advances as AddText, so that a right-aligned value ends where it should.
float Width(Font& font, const std::string& text, float scale) {
  float width = 0.0f;
  for (const char c : text) width += font.GetGlyph(static_cast<unsigned char>(c)).advance * scale;
  return width;
}

void AddText(std::vector<UiVertex>& triangles, Font& font, const std::string& text, glm::vec2 pen, float scale) {
  for (const char c : text) {
    const Font::Glyph& glyph = font.GetGlyph(static_cast<unsigned char>(c));
    // A glyph without a picture, such as a space, adds no quad but still moves the pen.
    if (glyph.size.x > 0.0f) {
      const glm::vec2 low = pen + glyph.offset * scale;
      AddQuad(triangles, low, low + glyph.size * scale, glyph.uvMin, glyph.uvMax, kTextColour);
    }
    pen.x += glyph.advance * scale;
  }
}

}  // namespace

StatsOverlay::StatsOverlay(const FrameStats& stats, WindowBackend* window) : stats_(stats), window_(window) {}

// Defined here, where CanvasRenderer is a complete type, as the unique_ptr needs it to delete the
// renderer.
StatsOverlay::~StatsOverlay() = default;

void StatsOverlay::FrameStart() {
  // Input has read its devices by now: it joins the frame before the overlay.
  if (const InputSystem* input = InputSystem::Current()) {
    if (input->keyboardMouse().KeyPressedThisFrame(SDL_SCANCODE_F3)) {
      shown_ = !shown_;
      gathered_ = 0;
      sum_ = FrameRecord{};
      lines_.clear();
    }
  }
  Gather();
}

// Adds the frames finished since the last look to the running sums.
void StatsOverlay::Gather() {
  // FrameStart runs inside a frame that has not ended, so the newest record is that of the frame
  // before. The count is followed while hidden too, so showing the overlay does not count an old
  // frame as new.
  const std::size_t finished = stats_.frameCount();
  const bool newFrame = finished != seenFrames_;
  seenFrames_ = finished;
  if (!shown_ || !newFrame) return;
  const FrameRecord& frame = stats_.last();
  sum_.frameMs += frame.frameMs;
  for (std::size_t i = 0; i < kFrameSystemCount; ++i) sum_.systemMs[i] += frame.systemMs[i];
  sum_.drawCalls += frame.drawCalls;
  sum_.triangles += frame.triangles;
  ++gathered_;
  // Empty lines mean the overlay was just shown: the first frame gives figures at once, and later
  // ones wait for a full batch.
  if (gathered_ >= kFramesPerRefresh || lines_.empty()) Refresh();
}

// Needs at least one gathered frame, since the sums are divided by the count; Gather raises it
// before calling.
void StatsOverlay::Refresh() {
  const double frames = gathered_;
  lines_.clear();
  // Until two frames have ended in the last second, the rate is the frame time's.
  const double rate = stats_.FramesPerSecond();
  const double frameMs = sum_.frameMs / frames;
  // With no rate yet and an average frame of 20 ms, the line reads 1000 / 20 = 50.0. The test of
  // frameMs keeps a zero time from being a divisor.
  lines_.push_back({"fps", Figure("%.1f", rate > 0.0 || frameMs <= 0.0 ? rate : 1000.0 / frameMs)});
  lines_.push_back({"frame", Figure("%.2f ms", frameMs)});
  lines_.push_back({"draw calls", Figure("%.0f", sum_.drawCalls / frames)});
  lines_.push_back({"triangles", Figure("%.0f", static_cast<double>(sum_.triangles) / frames)});
  for (std::size_t i = 0; i < kFrameSystemCount; ++i) {
    lines_.push_back({FrameSystemName(FrameSystem(i)), Figure("%.2f ms", sum_.systemMs[i] / frames)});
  }
  gathered_ = 0;
  sum_ = FrameRecord{};
}

void StatsOverlay::Draw() {
  if (!shown_ || !window_ || lines_.empty()) return;
  Font* font = Font::Default();
  if (!font) return;
  int width = 0;
  int height = 0;
  window_->drawableSize(width, height);
  const float scale = kFontPixels / Font::kBaseSize;
  const float step = font->lineHeight() * scale;
  const float top = static_cast<float>(height) - kMargin;
  std::vector<UiVertex> text;
  float baseline = top - kMargin - font->ascent() * scale;
  for (const Line& line : lines_) {
    AddText(text, *font, line.label, {2.0f * kMargin, baseline}, scale);
    const float valueWidth = Width(*font, line.value, scale);
    // Values end at x = 16 + 190 = 206; one 50 pixels wide starts at 156.
    AddText(text, *font, line.value, {2.0f * kMargin + kValueColumn - valueWidth, baseline}, scale);
    baseline -= step;
  }
  std::vector<UiVertex> back;
  // The loop leaves the baseline one step below the last line, so that step is added back.
  const float bottom = baseline + step - font->descent() * scale;
  // The panel spans x = 8 to 214, which leaves a margin of 8 on both sides of the text.
  AddQuad(back, {kMargin, bottom - kMargin}, {3.0f * kMargin + kValueColumn, top}, {0.0f, 0.0f}, {1.0f, 1.0f},
          kBackColour);
  // Made at the first real drawing, so a headless or never shown overlay creates no renderer.
  if (!renderer_) renderer_ = std::make_unique<CanvasRenderer>();
  // The panel goes first, as the text must lie over it.
  renderer_->DrawTriangles(back, nullptr, width, height);
  renderer_->DrawTriangles(text, font->atlas(), width, height);
}

}  // namespace gorvak
