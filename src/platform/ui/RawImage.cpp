#include "platform/ui/RawImage.h"

#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"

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

}  // namespace gorvak
