/*
 * Colours a mesh by height: each vertex gets a mix of bottomColor and topColor according to its y.
 * The tweens on the same object are read at each ModifyMesh call and written into the colour
 * fields, so the last tweened colours stay there. Colours are held as 8 bits per channel, while
 * vertices and the field table work with 0 to 1 floats.
 */
#include "interface/KGradient.h"

#include <algorithm>
#include <cmath>

#include "interface/KTweenAlpha.h"
#include "interface/KTweenColor.h"
#include "platform/core/GameObject.h"

namespace gorvak {

namespace {

// The clamp comes before the scaling so that the rounded result fits a byte: 0.5 gives 128, and
// 1.2 gives 255.
std::uint8_t To8Bit(float value) { return std::uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void KGradient::ModifyMesh(std::vector<UiVertex>& triangles) {
  if (const KTweenColor* colour = gameObject().GetComponent<KTweenColor>()) {
    topColor =
        glm::u8vec4(To8Bit(colour->value.r), To8Bit(colour->value.g), To8Bit(colour->value.b), To8Bit(colour->value.a));
  }
  // This runs after the colour tween, so with both present the alpha tween's value replaces the
  // alpha that the colour tween gave topColor.
  if (const KTweenAlpha* alpha = gameObject().GetComponent<KTweenAlpha>()) {
    topColor.a = bottomColor.a = To8Bit(alpha->value);
  }
  // The extremes below are dereferenced, which needs at least one vertex.
  if (triangles.empty()) return;
  const auto [lowest, highest] =
      std::minmax_element(triangles.begin(), triangles.end(),
                          [](const UiVertex& a, const UiVertex& b) { return a.position.y < b.position.y; });
  const float bottom = lowest->position.y;
  const float height = highest->position.y - bottom;
  const Color top = Color(topColor) / 255.0f;
  const Color low = Color(bottomColor) / 255.0f;
  for (UiVertex& vertex : triangles) {
    // With the lowest y at 10 and the highest at 30, a vertex at 15 has t = 0.25, a quarter of the
    // way to the top colour. A mesh without height would divide by zero, so it takes the bottom
    // colour throughout.
    const float t = height > 0.0f ? (vertex.position.y - bottom) / height : 0.0f;
    vertex.color = low + (top - low) * t;
  }
}

namespace {

glm::u8vec4 EightBit(const FieldValue& value) {
  const Color& c = value.AsColour();
  return glm::u8vec4(To8Bit(c.r), To8Bit(c.g), To8Bit(c.b), To8Bit(c.a));
}

}  // namespace

const FieldTable<KGradient>& KGradient::Fields() {
  // Values are rounded when set: a channel written as 0.5 is stored as 128 and reads back as about
  // 0.502.
  static const FieldTable<KGradient> table =
      FieldTable<KGradient>()
          .Add(
              "topColor", ValueKind::Colour,
              [](const KGradient& g) { return FieldValue::Colour(Color(g.topColor) / 255.0f); },
              [](KGradient& g, const FieldValue& v) { g.topColor = EightBit(v); })
          .Add(
              "bottomColor", ValueKind::Colour,
              [](const KGradient& g) { return FieldValue::Colour(Color(g.bottomColor) / 255.0f); },
              [](KGradient& g, const FieldValue& v) { g.bottomColor = EightBit(v); });
  return table;
}

}  // namespace gorvak
