#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"

namespace gorvak {

void RawImage::PopulateMesh(std::vector<UiVertex>& triangles) const {
  AddQuad(triangles, rectTransform()->localRect(), uvRect.min, uvRect.max, drawColor());
}

}  // namespace gorvak
