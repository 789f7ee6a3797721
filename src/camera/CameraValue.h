#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <glm/glm.hpp>

#include "camera/CameraStates.h"
#include "platform/core/FieldValue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// A camera field's value as UpdateSetting and GetSetting pass it around by
// name. Transforms (the follow target) travel as their scene objects.
// monostate means "none": no such field.
using CameraValue = std::variant<std::monostate, bool, std::int32_t, float, std::string, glm::vec2, glm::vec3,
                                 CameraStates, Handle<GameObject>>;

// A field's value as the camera passes it around, and back: the value of
// the field's kind, or none when the value is of another type (a text for
// the field of view).
CameraValue CameraValueOf(const FieldValue& value);
std::optional<FieldValue> FieldValueOf(const CameraValue& value, ValueKind kind);

}  // namespace gorvak
