#include "platform/ui/SpriteShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "platform/text/WordLines.h"

namespace gorvak {

namespace {

using Inside = std::function<bool(float x, float y)>;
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

// Shapes by name: how many numbers they take (-1: pairs after the colour)
// and how to test a point.
struct ShapeKind {
  int numbers;
  bool colourFirst;
  std::function<Inside(const std::vector<float>&)> make;
};

const std::map<std::string, ShapeKind, std::less<>>& Kinds() {
  static const std::map<std::string, ShapeKind, std::less<>> kinds = {
      {"rect", {4, false, [](const std::vector<float>& v) -> Inside {
         return [=](float x, float y) { return x >= v[0] && x < v[0] + v[2] && y >= v[1] && y < v[1] + v[3]; };
       }}},
      {"round", {5, false, [](const std::vector<float>& v) -> Inside {
         return [=](float x, float y) {
           const float r = std::min({v[4], v[2] * 0.5f, v[3] * 0.5f});
           const float cx = std::clamp(x, v[0] + r, v[0] + v[2] - r);
           const float cy = std::clamp(y, v[1] + r, v[1] + v[3] - r);
           return x >= v[0] && x < v[0] + v[2] && y >= v[1] && y < v[1] + v[3] &&
                  (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
         };
       }}},
      {"circle", {3, false, [](const std::vector<float>& v) -> Inside {
         return [=](float x, float y) { return (x - v[0]) * (x - v[0]) + (y - v[1]) * (y - v[1]) <= v[2] * v[2]; };
       }}},
      {"ring", {4, false, [](const std::vector<float>& v) -> Inside {
         return [=](float x, float y) {
           const float d = std::hypot(x - v[0], y - v[1]);
           return d <= v[2] && d >= v[2] - v[3];
         };
       }}},
      {"line", {5, false, [](const std::vector<float>& v) -> Inside {
         return [=](float x, float y) { return SegmentDistance(x, y, v[0], v[1], v[2], v[3]) <= v[4] * 0.5f; };
       }}},
      {"poly", {-1, true, [](const std::vector<float>& v) -> Inside {
         return [=](float x, float y) { return InPolygon(v, x, y); };
       }}},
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

void Fill(UiTexture& sheet, int originX, int originY, int width, int height, const Inside& inside, const Color& colour) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          if (inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples)) ++hits;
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
  Fill(sheet, originX, originY, width, height, kind->second.make(numbers), colour);
  return {};
}

}  // namespace gorvak
