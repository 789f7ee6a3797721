#include "platform/ui/SpriteShapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/text/WordLines.h"

namespace gorvak {

namespace {

// Whether a point lies in a shape of these numbers. A plain function: it
// is asked 16 times for every pixel a shape may cover.
using Inside = bool (*)(const std::vector<float>& v, float x, float y);
constexpr int kSamples = 4;

bool ParseColour(const std::string& text, Color& colour) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  unsigned values[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const std::string pair = text.substr(1 + i * 2, 2);
    if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    values[i] = unsigned(std::stoul(pair, nullptr, 16));
  }
  colour = Color(values[0] / 255.0f, values[1] / 255.0f, values[2] / 255.0f, values[3] / 255.0f);
  return true;
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const glm::vec2 p(px, py), a(ax, ay), b(bx, by);
  const glm::vec2 ab = b - a;
  const float length = glm::dot(ab, ab);
  const float t = length > 0.0f ? std::clamp(glm::dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

bool InPolygon(const std::vector<float>& xy, float x, float y) {
  bool inside = false;
  const std::size_t n = xy.size() / 2;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const float xi = xy[i * 2], yi = xy[i * 2 + 1], xj = xy[j * 2], yj = xy[j * 2 + 1];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// The part of a sprite a shape may cover, in pixels from its top left.
struct Bounds {
  float left, top, right, bottom;
};

Bounds Around(float x0, float y0, float x1, float y1, float margin = 0.0f) {
  return Bounds{std::min(x0, x1) - margin, std::min(y0, y1) - margin, std::max(x0, x1) + margin,
                std::max(y0, y1) + margin};
}

Bounds AroundPoints(const std::vector<float>& xy) {
  Bounds bounds = Around(xy[0], xy[1], xy[0], xy[1]);
  for (std::size_t i = 2; i + 1 < xy.size(); i += 2) {
    bounds.left = std::min(bounds.left, xy[i]);
    bounds.right = std::max(bounds.right, xy[i]);
    bounds.top = std::min(bounds.top, xy[i + 1]);
    bounds.bottom = std::max(bounds.bottom, xy[i + 1]);
  }
  return bounds;
}

// Shapes by name: how many numbers they take (-1: pairs after the colour),
// whether the shape is convex (then a pixel whose four outer samples are
// inside is inside at every sample), what they may cover and how to test a
// point.
struct ShapeKind {
  int numbers;
  bool colourFirst;
  bool convex;
  Bounds (*bounds)(const std::vector<float>&);
  Inside inside;
};

const std::map<std::string, ShapeKind, std::less<>>& Kinds() {
  static const std::map<std::string, ShapeKind, std::less<>> kinds = {
      {"rect",
       {4, false, true, [](const std::vector<float>& v) { return Around(v[0], v[1], v[0] + v[2], v[1] + v[3]); },
        [](const std::vector<float>& v, float x, float y) {
          return x >= v[0] && x < v[0] + v[2] && y >= v[1] && y < v[1] + v[3];
        }}},
      {"round",
       {5, false, true, [](const std::vector<float>& v) { return Around(v[0], v[1], v[0] + v[2], v[1] + v[3]); },
        [](const std::vector<float>& v, float x, float y) {
          const float r = std::min({v[4], v[2] * 0.5f, v[3] * 0.5f});
          const float cx = std::clamp(x, v[0] + r, v[0] + v[2] - r);
          const float cy = std::clamp(y, v[1] + r, v[1] + v[3] - r);
          return x >= v[0] && x < v[0] + v[2] && y >= v[1] && y < v[1] + v[3] &&
                 (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
        }}},
      {"circle",
       {3, false, true, [](const std::vector<float>& v) { return Around(v[0], v[1], v[0], v[1], std::abs(v[2])); },
        [](const std::vector<float>& v, float x, float y) {
          return (x - v[0]) * (x - v[0]) + (y - v[1]) * (y - v[1]) <= v[2] * v[2];
        }}},
      {"ring",
       {4, false, false, [](const std::vector<float>& v) { return Around(v[0], v[1], v[0], v[1], std::abs(v[2])); },
        [](const std::vector<float>& v, float x, float y) {
          const float d = std::hypot(x - v[0], y - v[1]);
          return d <= v[2] && d >= v[2] - v[3];
        }}},
      {"line",
       {5, false, true,
        [](const std::vector<float>& v) { return Around(v[0], v[1], v[2], v[3], std::abs(v[4]) * 0.5f); },
        [](const std::vector<float>& v, float x, float y) {
          return SegmentDistance(x, y, v[0], v[1], v[2], v[3]) <= v[4] * 0.5f;
        }}},
      {"poly",
       {-1, true, false, AroundPoints,
        [](const std::vector<float>& v, float x, float y) { return InPolygon(v, x, y); }}},
  };
  return kinds;
}

void Blend(std::uint8_t* pixel, const Color& colour, float coverage) {
  const float a = colour.a * coverage;
  const float under = pixel[3] / 255.0f;
  const float out = a + under * (1.0f - a);
  for (int c = 0; c < 3; ++c) {
    const float mixed = out > 0.0f ? (colour[c] * a + pixel[c] / 255.0f * under * (1.0f - a)) / out : 0.0f;
    pixel[c] = std::uint8_t(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255.0f));
  }
  pixel[3] = std::uint8_t(std::lround(out * 255.0f));
}

float Sample(int pixel, int sample) { return pixel + (sample + 0.5f) / kSamples; }

// Samples of the pixel inside the shape, of kSamples * kSamples.
int Hits(const ShapeKind& kind, const std::vector<float>& v, int x, int y) {
  constexpr int kLast = kSamples - 1;
  const Inside inside = kind.inside;
  if (kind.convex && inside(v, Sample(x, 0), Sample(y, 0)) && inside(v, Sample(x, kLast), Sample(y, 0)) &&
      inside(v, Sample(x, 0), Sample(y, kLast)) && inside(v, Sample(x, kLast), Sample(y, kLast))) {
    return kSamples * kSamples;
  }
  int hits = 0;
  for (int sy = 0; sy < kSamples; ++sy) {
    for (int sx = 0; sx < kSamples; ++sx) {
      if (inside(v, Sample(x, sx), Sample(y, sy))) ++hits;
    }
  }
  return hits;
}

// The first and one past the last pixel of 0..size that a shape spanning
// low..high may touch, with a pixel to spare on each side.
std::pair<int, int> Span(float low, float high, int size) {
  const float first = std::clamp(std::floor(low) - 1.0f, 0.0f, static_cast<float>(size));
  const float end = std::clamp(std::ceil(high) + 1.0f, 0.0f, static_cast<float>(size));
  return {static_cast<int>(first), static_cast<int>(end)};
}

// Only the pixels the shape may cover are sampled: the rest of the sprite
// would take no hit.
void Fill(UiTexture& sheet, int originX, int originY, int width, int height, const ShapeKind& kind,
          const std::vector<float>& numbers, const Color& colour) {
  const Bounds bounds = kind.bounds(numbers);
  const auto [left, right] = Span(bounds.left, bounds.right, width);
  const auto [top, bottom] = Span(bounds.top, bounds.bottom, height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const int hits = Hits(kind, numbers, x, y);
      if (hits > 0) Blend(sheet.Pixel(originX + x, originY + y), colour, float(hits) / (kSamples * kSamples));
    }
  }
}

}  // namespace

std::string DrawShape(std::string_view line, UiTexture& sheet, int originX, int originY, int width, int height) {
  std::istringstream in{std::string(line)};
  std::string name;
  in >> name;
  const auto kind = Kinds().find(name);
  if (kind == Kinds().end()) return "unknown shape \"" + name + "\"";
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  std::string colourWord;
  if (kind->second.colourFirst) {
    if (!words.empty()) colourWord = words.front(), words.erase(words.begin());
  } else if (!words.empty()) {
    colourWord = words.back();
    words.pop_back();
  }
  Color colour;
  if (!ParseColour(colourWord, colour)) return "bad colour \"" + colourWord + "\" (write #rrggbb or #rrggbbaa)";
  std::vector<float> numbers;
  for (const std::string& word : words) {
    const auto value = ParseFiniteFloat(word);
    if (!value) return "bad number \"" + word + "\"";
    numbers.push_back(*value);
  }
  const int wanted = kind->second.numbers;
  if (wanted >= 0 && int(numbers.size()) != wanted) {
    return "\"" + name + "\" takes " + std::to_string(wanted) + " numbers and a colour";
  }
  if (wanted < 0 && (numbers.size() < 6 || numbers.size() % 2 != 0))
    return "\"poly\" takes a colour and three or more x y pairs";
  Fill(sheet, originX, originY, width, height, kind->second, numbers, colour);
  return {};
}

}  // namespace gorvak
