/*
 * Builds the triangles of an image: one quad when simple, a shortened quad for a linear fill, a
 * fan of slices round the centre for a radial one. PopulateMesh chooses by type and fillMethod;
 * each path takes its shape from the rectangle and its texture coordinates from the sprite, or 0
 * to 1 without one. The field table exposes the settings by name and loads the sprite through
 * SpriteSheet from its path.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldRules.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteSheet.h"

namespace gorvak {

namespace {

constexpr float kPi = 3.14159265358979f;
// Degrees per slice of a radial fill; the corners are always slice ends.
constexpr float kRadialStep = 5.0f;
// The direction each radial origin starts from, in degrees counter-clockwise from +x.
constexpr float kRadialStart[4] = {270.0f, 0.0f, 90.0f, 180.0f};

// Where a ray from the centre at this angle leaves the square [-1, 1].
glm::vec2 SquareEdge(float degrees) {
  const glm::vec2 d(std::cos(degrees * kPi / 180.0f), std::sin(degrees * kPi / 180.0f));
  // Dividing by the larger part puts the point on the edge: 30 degrees gives (0.866, 0.5), so (1,
  // 0.577). That part is never below about 0.707, so there is no division by zero.
  return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

// Both fills count on this range: 0 adds nothing, and 1 covers the whole rectangle or a full turn.
void UiImage::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void UiImage::SetNativeSize() {
  if (sprite && rectTransform()) rectTransform()->SetSize(glm::vec2(sprite->width, sprite->height));
}

void UiImage::PopulateMesh(std::vector<UiVertex>& triangles) const {
  if (type == Type::Filled && fillMethod == FillMethod::Radial360) {
    AddRadialFill(triangles);
  } else if (type == Type::Filled) {
    AddLinearFill(triangles);
  } else {
    AddQuad(triangles, rectTransform()->localRect(), sprite ? sprite->uvMin() : glm::vec2(0.0f),
            sprite ? sprite->uvMax() : glm::vec2(1.0f), drawColor());
  }
}

void UiImage::AddLinearFill(std::vector<UiVertex>& triangles) const {
  if (fillAmount_ <= 0.0f) return;
  const UiRect whole = rectTransform()->localRect();
  const glm::vec2 uvMin = sprite ? sprite->uvMin() : glm::vec2(0.0f);
  const glm::vec2 uvMax = sprite ? sprite->uvMax() : glm::vec2(1.0f);
  UiRect part = whole;
  glm::vec2 partUvMin = uvMin;
  glm::vec2 partUvMax = uvMax;
  const bool horizontal = fillMethod == FillMethod::Horizontal;
  const int axis = horizontal ? 0 : 1;
  const float length = whole.size()[axis] * fillAmount_;
  // The rectangle and the texture range are cut by the same fraction, so the picture is uncovered
  // rather than squeezed.
  const float uvLength = (uvMax[axis] - uvMin[axis]) * fillAmount_;
  // Texture v runs top to bottom, so a fill from the bottom takes the high v end.
  const bool fromLow = fillOrigin == 0;
  const bool uvFromLow = horizontal ? fromLow : !fromLow;
  // With x from 0 to 200, amount 0.25 and origin 1, length is 50: the part runs from 150 to 200
  // and its u covers the last quarter. Any origin but 0 counts as the far end.
  if (fromLow) part.max[axis] = whole.min[axis] + length;
  else part.min[axis] = whole.max[axis] - length;
  if (uvFromLow) partUvMax[axis] = uvMin[axis] + uvLength;
  else partUvMin[axis] = uvMax[axis] - uvLength;
  AddQuad(triangles, part, partUvMin, partUvMax, drawColor());
}

void UiImage::AddRadialFill(std::vector<UiVertex>& triangles) const {
  if (fillAmount_ <= 0.0f) return;
  const UiRect r = rectTransform()->localRect();
  // These vertices go straight into the list instead of through AddQuad, so the canvas transform
  // is applied here.
  const glm::mat3 m = rectTransform()->LocalToCanvas();
  const glm::vec2 uvMin = sprite ? sprite->uvMin() : glm::vec2(0.0f);
  const glm::vec2 uvMax = sprite ? sprite->uvMax() : glm::vec2(1.0f);
  const Color colour = drawColor();
  // A point of the square [-1, 1] placed on the rectangle and its texture.
  const auto vertex = [&](const glm::vec2& unit) {
    const glm::vec2 t = (unit + glm::vec2(1.0f)) * 0.5f;
    const glm::vec2 local = r.min + r.size() * t;
    // v is turned over: the top of the square, t.y = 1, gets uvMin.y, as texture rows run
    // downward.
    const glm::vec2 uv(uvMin.x + (uvMax.x - uvMin.x) * t.x, uvMax.y - (uvMax.y - uvMin.y) * t.y);
    return UiVertex{glm::vec2(m * glm::vec3(local, 1.0f)), uv, colour};
  };
  // Keeps the index inside the four-entry table whatever fillOrigin holds.
  const float start = kRadialStart[std::clamp(fillOrigin, 0, 3)];
  const float sweep = 360.0f * fillAmount_ * (fillClockwise ? -1.0f : 1.0f);
  std::vector<float> angles{start};
  const float sign = sweep < 0.0f ? -1.0f : 1.0f;
  // A quarter clockwise from 90 gives 90, 85 and so on to 5, then the exact end 0 added below: 19
  // angles, 18 triangles. Starts are multiples of 90, so steps of 5 meet each corner at 45
  // degrees; a slice spanning a corner would cut it off.
  for (float a = kRadialStep; a < std::abs(sweep); a += kRadialStep) angles.push_back(start + sign * a);
  angles.push_back(start + sweep);
  const UiVertex centre = vertex(glm::vec2(0.0f));
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    triangles.insert(triangles.end(), {centre, vertex(SquareEdge(angles[i])), vertex(SquareEdge(angles[i + 1]))});
  }
}

namespace {

const Choices<UiImage::Type> kTypes = {{"Simple", UiImage::Type::Simple}, {"Filled", UiImage::Type::Filled}};
const Choices<UiImage::FillMethod> kFillMethods = {{"Horizontal", UiImage::FillMethod::Horizontal},
                                                   {"Vertical", UiImage::FillMethod::Vertical},
                                                   {"Radial360", UiImage::FillMethod::Radial360}};

// The path a file gave, while the sprite is still the one it named; else
// the sprite's own name, as code set it.
std::string SpritePathOf(const UiImage& image) {
  if (!image.sprite) return "";
  // LoadSprite returns the cached object for a path, so equal pointers mean the path still names
  // this sprite.
  if (!image.spritePath.empty() && SpriteSheet::LoadSprite(image.spritePath) == image.sprite) return image.spritePath;
  return image.sprite->name;
}

}  // namespace

const FieldTable<UiImage>& UiImage::Fields() {
  static const FieldTable<UiImage> table =
      FieldTable<UiImage>()
          .Inherit(Graphic::Fields())
          // "Sprites/Gorvak2Interface/Button": a sheet's resource path and the sprite's name.
          .Add(
              "sprite", ValueKind::String, [](const UiImage& i) { return FieldValue::String(SpritePathOf(i)); },
              [](UiImage& i, const FieldValue& v) {
                // An empty path: plain colour, no sprite.
                i.sprite = v.AsString().empty() ? nullptr : SpriteSheet::LoadSprite(v.AsString());
                if (!i.sprite && !v.AsString().empty()) {
                  throw FieldError("no sprite at \"" + v.AsString() + "\" (SHEET/SPRITE below assets)");
                }
                // Reached with a found sprite or an empty path, and kept for SpritePathOf to give
                // back.
                i.spritePath = v.AsString();
              })
          .Add(
              "type", ValueKind::String, [](const UiImage& i) { return ChoiceName(i.type, kTypes); },
              [](UiImage& i, const FieldValue& v) { i.type = Choose(v, kTypes); })
          .Add(
              "fillMethod", ValueKind::String, [](const UiImage& i) { return ChoiceName(i.fillMethod, kFillMethods); },
              [](UiImage& i, const FieldValue& v) { i.fillMethod = Choose(v, kFillMethods); })
          .Add(
              "fillOrigin", ValueKind::Int, [](const UiImage& i) { return FieldValue::Int(i.fillOrigin); },
              [](UiImage& i, const FieldValue& v) {
                // The four radial starts set this range; a linear fill only tells 0 from the rest.
                if (v.AsInt() < 0 || v.AsInt() > 3) throw FieldError("wants 0 to 3");
                i.fillOrigin = v.AsInt();
              })
          .Add("fillClockwise", &UiImage::fillClockwise)
          .Add(
              "fillAmount", ValueKind::Float, [](const UiImage& i) { return FieldValue::Float(i.fillAmount()); },
              [](UiImage& i, const FieldValue& v) {
                // SetFillAmount would clamp such a value silently; here it is refused so that the
                // mistake shows.
                if (v.AsFloat() < 0.0f || v.AsFloat() > 1.0f) throw FieldError("wants a number from 0 to 1");
                i.SetFillAmount(v.AsFloat());
              });
  return table;
}

}  // namespace gorvak
