#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/UiTypes.h"

namespace gorvak {

// A picture file shown by a raw image, by resource path (".png" may be left
// out); none, with the file and the reason logged, when it cannot be read.
std::shared_ptr<UiTexture> LoadTextureFile(std::string_view resourcePath);
// The picture in a file on disk, uncached; none, and why, when it cannot be
// read.
std::shared_ptr<UiTexture> DecodeTextureFile(const std::string& file, std::string& problem);

}  // namespace gorvak
