/*
 * Turns a graphic's rectangle into coloured, textured triangles in canvas space. BuildMesh lets
 * the concrete class fill the list through PopulateMesh, which can use AddQuad, and then passes
 * the list to the enabled mesh effects. Nothing is cached here, so each build uses the current
 * layout and colours.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/RectTransform.h"

namespace gorvak {

// The alpha is colour times tint, so a tint with zero alpha hides the graphic too.
bool Graphic::IsShown() const { return isActiveAndEnabled() && drawColor().a > 0.0f; }

RectTransform* Graphic::rectTransform() const {
  return attached() ? gameObject().GetComponent<RectTransform>() : nullptr;
}

std::vector<UiVertex> Graphic::BuildMesh() const {
  std::vector<UiVertex> triangles;
  // AddQuad uses the rectangle without a null check, so this test must come before PopulateMesh.
  if (!rectTransform()) return triangles;
  PopulateMesh(triangles);
  for (MeshEffect* effect : gameObject().GetComponents<MeshEffect>()) {
    if (effect->isActiveAndEnabled()) effect->ModifyMesh(triangles);
  }
  return triangles;
}

void Graphic::AddQuad(std::vector<UiVertex>& triangles, const UiRect& local, const glm::vec2& uvMin,
                      const glm::vec2& uvMax, const Color& color) const {
  const glm::mat3 m = rectTransform()->LocalToCanvas();
  // v grows downward in textures while y grows upward on the canvas.
  const auto corner = [&](float x, float y, float u, float v) {
    return UiVertex{glm::vec2(m * glm::vec3(x, y, 1.0f)), glm::vec2(u, v), color};
  };
  const UiVertex bl = corner(local.min.x, local.min.y, uvMin.x, uvMax.y);
  const UiVertex br = corner(local.max.x, local.min.y, uvMax.x, uvMax.y);
  const UiVertex tr = corner(local.max.x, local.max.y, uvMax.x, uvMin.y);
  const UiVertex tl = corner(local.min.x, local.max.y, uvMin.x, uvMin.y);
  // Six vertices, three per triangle, sharing the diagonal from bottom left to top right.
  triangles.insert(triangles.end(), {bl, br, tr, bl, tr, tl});
}

const FieldTable<Graphic>& Graphic::Fields() {
  static const FieldTable<Graphic> table =
      FieldTable<Graphic>()
          .Add(
              "color", ValueKind::Colour, [](const Graphic& g) { return FieldValue::Colour(g.color()); },
              [](Graphic& g, const FieldValue& v) { g.SetColor(v.AsColour()); })
          .Add("raycastTarget", &Graphic::raycastTarget);
  return table;
}

}  // namespace gorvak
