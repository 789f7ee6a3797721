/*
 * Paints one line of a sprite description onto a sheet. DrawShape looks its first word up in
 * Kinds, splits the rest into a colour and numbers, and refuses a faulty line before a pixel is
 * touched. Fill then takes the shape's box, samples the pixels inside it and hands their coverage
 * to Blend. The point tests and boxes index the numbers unchecked, so they rely on DrawShape
 * having compared the count with ShapeKind.
 */
#include "platform/ui/SpriteShapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "platform/text/WordLines.h"

namespace gorvak {

namespace {

// Whether a point lies in a shape of the numbers.
using Inside = bool (*)(const std::vector<float>& numbers, float x, float y);
constexpr int kSamples = 4;

// Leaves the colour untouched on false. Six digits give three rounds of the loop, so alpha stays
// at its preset 255; eight digits fill all four values.
bool ParseColour(const std::string& text, Color& colour) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  unsigned values[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const std::string pair = text.substr(1 + i * 2, 2);
    // Checked before stoul, which would accept a sign as in "+f" and throw on text without digits.
    if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    values[i] = unsigned(std::stoul(pair, nullptr, 16));
  }
  colour = Color(values[0] / 255.0f, values[1] / 255.0f, values[2] / 255.0f, values[3] / 255.0f);
  return true;
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const glm::vec2 p(px, py), a(ax, ay), b(bx, by);
  const glm::vec2 ab = b - a;
  // This is the squared length, as the projection needs. When both ends coincide, t stays 0 and
  // the distance is to that single point.
  const float length = glm::dot(ab, ab);
  const float t = length > 0.0f ? std::clamp(glm::dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

bool InPolygon(const std::vector<float>& xy, float x, float y) {
  bool inside = false;
  const std::size_t n = xy.size() / 2;
  // j trails i by one and starts at the last point, which closes the outline without the first
  // point being repeated.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const float xi = xy[i * 2], yi = xy[i * 2 + 1], xj = xy[j * 2], yj = xy[j * 2 + 1];
    // Each edge crossed to the right of the point flips the answer, so areas a self-crossing
    // outline covers twice are left empty. The first condition also rules out level edges, where
    // yj - yi would be zero.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// The box a shape lies in: low and high corners, in pixels of its cell.
struct Bounds {
  float lowX, lowY, highX, highY;
};

Bounds PointBounds(const std::vector<float>& xy, std::size_t first, std::size_t end) {
  Bounds box{xy[first], xy[first + 1], xy[first], xy[first + 1]};
  for (std::size_t i = first; i + 1 < end; i += 2) {
    box = {std::min(box.lowX, xy[i]), std::min(box.lowY, xy[i + 1]), std::max(box.highX, xy[i]),
           std::max(box.highY, xy[i + 1])};
  }
  return box;
}

Bounds Grown(const Bounds& box, float by) { return {box.lowX - by, box.lowY - by, box.highX + by, box.highY + by}; }

bool InRect(const std::vector<float>& v, float x, float y) {
  return x >= v[0] && x < v[0] + v[2] && y >= v[1] && y < v[1] + v[3];
}

bool InRound(const std::vector<float>& v, float x, float y) {
  // The radius is held to half the shorter side: a 10 by 4 box with radius 8 gets min(8, 5, 2) =
  // 2. The point is then measured from the nearest spot of the box shrunk by r, which rounds just
  // the corners.
  const float r = std::min({v[4], v[2] * 0.5f, v[3] * 0.5f});
  const float cx = std::clamp(x, v[0] + r, v[0] + v[2] - r);
  const float cy = std::clamp(y, v[1] + r, v[1] + v[3] - r);
  return InRect(v, x, y) && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool InCircle(const std::vector<float>& v, float x, float y) {
  return (x - v[0]) * (x - v[0]) + (y - v[1]) * (y - v[1]) <= v[2] * v[2];
}

bool InRing(const std::vector<float>& v, float x, float y) {
  // The width lies inward from the radius: radius 10 and width 3 cover distances 7 to 10.
  const float d = std::hypot(x - v[0], y - v[1]);
  return d <= v[2] && d >= v[2] - v[3];
}

bool InLine(const std::vector<float>& v, float x, float y) {
  return SegmentDistance(x, y, v[0], v[1], v[2], v[3]) <= v[4] * 0.5f;
}

Bounds BoxBounds(const std::vector<float>& v) { return {v[0], v[1], v[0] + v[2], v[1] + v[3]}; }
// A circle of a radius below zero tests as one of its size.
Bounds CircleBounds(const std::vector<float>& v) { return Grown({v[0], v[1], v[0], v[1]}, std::abs(v[2])); }
Bounds LineBounds(const std::vector<float>& v) { return Grown(PointBounds(v, 0, 4), std::abs(v[4]) * 0.5f); }
Bounds PolyBounds(const std::vector<float>& v) { return PointBounds(v, 0, v.size()); }

// Shapes by name: how many numbers they take (-1: pairs after the colour),
// how to test a point and the box outside which no point is in. Plain
// functions: a sheet tests millions of points when it loads.
struct ShapeKind {
  int numbers;
  bool colourFirst;
  Inside inside;
  Bounds (*bounds)(const std::vector<float>&);
};

const std::map<std::string, ShapeKind, std::less<>>& Kinds() {
  static const std::map<std::string, ShapeKind, std::less<>> kinds = {
      {"rect", {4, false, InRect, BoxBounds}},       {"round", {5, false, InRound, BoxBounds}},
      {"circle", {3, false, InCircle, CircleBounds}}, {"ring", {4, false, InRing, CircleBounds}},
      {"line", {5, false, InLine, LineBounds}},      {"poly", {-1, true, InPolygon, PolyBounds}},
  };
  return kinds;
}

// Lays the colour over what is there, with colours stored unmultiplied by alpha. Half coverage of
// an opaque colour on an empty pixel gives out = 0.5 and mixed equal to the colour itself, so soft
// edges keep their hue instead of darkening.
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

// The range of pixels [low, high) of a cell of the size whose samples may
// fall in [lowEdge, highEdge].
std::pair<int, int> PixelRange(float lowEdge, float highEdge, int size) {
  // Written as a negation so that NaN edges count as empty too, along with the reversed box of a
  // negative width.
  if (!(lowEdge <= highEdge)) return {0, 0};
  const float low = std::clamp(std::floor(lowEdge), 0.0f, float(size));
  // Edges 2.5 and 4.0 give [2, 5). Clamping to the cell keeps a shape off its neighbours on the
  // sheet, and doing so before the cast keeps huge floats from overflowing an int.
  const float high = std::clamp(std::floor(highEdge) + 1.0f, 0.0f, float(size));
  return {int(low), int(high)};
}

// Samples only the pixels of the shape's box: a pixel outside it has no
// sample inside the shape.
void Fill(UiTexture& sheet, int originX, int originY, int width, int height, const ShapeKind& kind,
          const std::vector<float>& numbers, const Color& colour) {
  const Bounds box = kind.bounds(numbers);
  const auto [lowX, highX] = PixelRange(box.lowX, box.highX, width);
  const auto [lowY, highY] = PixelRange(box.lowY, box.highY, height);
  for (int y = lowY; y < highY; ++y) {
    for (int x = lowX; x < highX; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at the centres of a 4 by 4 grid, 0.125, 0.375, 0.625 and 0.875 into the
          // pixel, so 8 hits mean a coverage of 0.5.
          if (kind.inside(numbers, x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples)) ++hits;
        }
      }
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
  if (wanted < 0 && (numbers.size() < 6 || numbers.size() % 2 != 0)) return "\"poly\" takes a colour and three or more x y pairs";
  Fill(sheet, originX, originY, width, height, kind->second, numbers, colour);
  return {};
}

}  // namespace gorvak
