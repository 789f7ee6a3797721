#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldValue.h"

namespace gorvak {

// One setting a small resource file may hold, and where its value goes.
struct SettingRow {
  const char* key;
  ValueKind kind;
  // May throw FieldError to refuse the value.
  std::function<void(const FieldValue&)> apply;
};

// Reads a file of "key = value" lines (physic materials, materials) with the
// template files' words, values and comments. Each setting is optional and
// may come once. Throws ContentError naming `file` on a mistake.
void ReadSettingsFile(std::string_view text, const std::string& file, const std::vector<SettingRow>& rows);

}  // namespace gorvak
