/*
 * Converts between the engine's FieldValue and the variant the camera passes around. CameraValueOf
 * follows the kind stored in the value, while FieldValueOf follows the kind the caller asks for
 * and checks the value against it. Colours and lists have no counterpart in the variant, so they
 * come out as "none" in both directions.
 */
#include "camera/CameraValue.h"

namespace gorvak {

namespace {

// The match is on the exact type, with no number conversion: an int 60 asked for as a float gives
// nullopt.
template <class V>
std::optional<V> As(const CameraValue& value) {
  if (const V* typed = std::get_if<V>(&value)) return *typed;
  return std::nullopt;
}

}  // namespace

// The camera's records have one enumeration, their state.
CameraValue CameraValueOf(const FieldValue& value) {
  switch (value.kind()) {
    case ValueKind::Bool: return value.AsBool();
    case ValueKind::Int: return std::int32_t{value.AsInt()};
    case ValueKind::Float: return value.AsFloat();
    case ValueKind::String: return value.AsString();
    case ValueKind::Vector2: return value.AsVector2();
    case ValueKind::Vector3: return value.AsVector3();
    case ValueKind::Enum:
      // A name that is no camera state is passed on as text. FieldValueOf will not turn that text
      // back into an Enum, since it accepts only a CameraStates there.
      if (const auto state = EnumFromName<CameraStates>(value.AsEnum())) return *state;
      return value.AsEnum();
    case ValueKind::Object: return value.AsObject();
    case ValueKind::Colour:
    case ValueKind::List: break;
  }
  return std::monostate{};
}

// A monostate value matches no branch, so it gives nullopt for every kind.
std::optional<FieldValue> FieldValueOf(const CameraValue& value, ValueKind kind) {
  switch (kind) {
    case ValueKind::Bool:
      if (const auto v = As<bool>(value)) return FieldValue::Bool(*v);
      break;
    case ValueKind::Int:
      if (const auto v = As<std::int32_t>(value)) return FieldValue::Int(*v);
      break;
    case ValueKind::Float:
      if (const auto v = As<float>(value)) return FieldValue::Float(*v);
      break;
    case ValueKind::String:
      if (const auto v = As<std::string>(value)) return FieldValue::String(*v);
      break;
    case ValueKind::Vector2:
      if (const auto v = As<glm::vec2>(value)) return FieldValue::Vector2(*v);
      break;
    case ValueKind::Vector3:
      if (const auto v = As<glm::vec3>(value)) return FieldValue::Vector3(*v);
      break;
    case ValueKind::Enum:
      if (const auto v = As<CameraStates>(value)) return FieldValue::Enum(EnumName(*v));
      break;
    case ValueKind::Object:
      if (const auto v = As<Handle<GameObject>>(value)) return FieldValue::Object(*v);
      break;
    case ValueKind::Colour:
    case ValueKind::List: break;
  }
  return std::nullopt;
}

}  // namespace gorvak
