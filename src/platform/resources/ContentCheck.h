#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/resources/ContentError.h"

namespace gorvak {

enum class ContentKind { Template, Scene, PhysicMaterial, Material };

// The mistake in a template, scene, physic material or material file's text, or none; nothing is kept.
// The templates its instances name are looked up in the assets folder the
// file lies in (the nearest folder named "assets" above it), or in the
// game's assets folder when it lies in none, so a modder can check a copy
// of the tree anywhere. The component classes must be registered first.
std::optional<ContentError> CheckContentFile(const std::filesystem::path& file, std::string_view text,
                                             ContentKind kind);

}  // namespace gorvak
