#include "platform/ui/RawImage.h"

#include "platform/core/FieldRules.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextureFile.h"

namespace gorvak {

void RawImage::PopulateMesh(std::vector<UiVertex>& triangles) const {
  if (renderTexture) {
    // A drawn target keeps its bottom row first, unlike pictures read from files.
    AddQuad(triangles, rectTransform()->localRect(), glm::vec2(uvRect.min.x, uvRect.max.y),
            glm::vec2(uvRect.max.x, uvRect.min.y), drawColor());
    return;
  }
  AddQuad(triangles, rectTransform()->localRect(), uvRect.min, uvRect.max, drawColor());
}

unsigned RawImage::gpuTexture() const {
  Renderer* renderer = Renderer::Current();
  return renderTexture && renderer ? renderer->TextureName(*renderTexture) : 0u;
}

const FieldTable<RawImage>& RawImage::Fields() {
  static const FieldTable<RawImage> table =
      FieldTable<RawImage>()
          .Inherit(Graphic::Fields())
          // A picture by resource path ("Textures/Interface/Map"), loaded once and shared.
          .Add("texture", ValueKind::String,
               [](RawImage& r, const FieldValue& v) {
                 r.image = LoadTextureFile(v.AsString());
                 if (!r.image) throw FieldError("no picture at \"" + v.AsString() + "\"");
               })
          // The part of the picture shown: x, y, width and height in texture coordinates.
          .Add(
              "uvRect", ValueKind::List,
              [](const RawImage& r) {
                const glm::vec2 size = r.uvRect.size();
                return FieldValue::List({std::to_string(r.uvRect.min.x), std::to_string(r.uvRect.min.y),
                                         std::to_string(size.x), std::to_string(size.y)});
              },
              [](RawImage& r, const FieldValue& v) {
                const std::vector<float> numbers = NumberList(v, 4);
                r.uvRect = UiRect{{numbers[0], numbers[1]}, {numbers[0] + numbers[2], numbers[1] + numbers[3]}};
              });
  return table;
}

}  // namespace gorvak
