/*
 * Builds values that carry both a kind and its data, and hands the data back only under the kind
 * it was built with. Each static factory pairs one ValueKind with the variant alternative that
 * holds it. The getters all go through Get, which compares kinds before it touches the variant and
 * words its exception with the same descriptions that messages use.
 */
#include "platform/core/FieldValue.h"

namespace gorvak {

const char* ValueKindDescription(ValueKind kind) {
  switch (kind) {
    case ValueKind::Bool: return "true or false";
    case ValueKind::Int: return "a whole number";
    case ValueKind::Float: return "a number";
    case ValueKind::String: return "a word or a \"quoted text\"";
    case ValueKind::Vector2: return "two numbers x y";
    case ValueKind::Vector3: return "three numbers x y z";
    case ValueKind::Colour: return "a colour (#RRGGBB, #RRGGBBAA, or 3 or 4 numbers from 0 to 1)";
    case ValueKind::List: return "a list [a, b, ...]";
    case ValueKind::Enum: return "the name of one of its choices";
    case ValueKind::Object: return "a scene object (set by the game, not in files)";
  }
  // Reached only when kind holds a number outside the enumerators. With no default case, a
  // compiler that checks switches can warn about a new kind that has no text.
  return "a value";
}

FieldValue FieldValue::Bool(bool value) { return FieldValue(ValueKind::Bool, value); }
FieldValue FieldValue::Int(int value) { return FieldValue(ValueKind::Int, value); }
FieldValue FieldValue::Float(float value) { return FieldValue(ValueKind::Float, value); }
FieldValue FieldValue::String(std::string value) { return FieldValue(ValueKind::String, std::move(value)); }
FieldValue FieldValue::Vector2(const glm::vec2& value) { return FieldValue(ValueKind::Vector2, value); }
FieldValue FieldValue::Vector3(const glm::vec3& value) { return FieldValue(ValueKind::Vector3, value); }
FieldValue FieldValue::Colour(const glm::vec4& value) { return FieldValue(ValueKind::Colour, value); }
FieldValue FieldValue::List(std::vector<std::string> value) { return FieldValue(ValueKind::List, std::move(value)); }
// Stored as std::string just like String, so only kind_ tells the two apart: String("a") and
// Enum("a") compare unequal.
FieldValue FieldValue::Enum(std::string name) { return FieldValue(ValueKind::Enum, std::move(name)); }
FieldValue FieldValue::Object(Handle<GameObject> object) { return FieldValue(ValueKind::Object, std::move(object)); }

template <class V>
const V& FieldValue::Get(ValueKind expected) const {
  // std::get alone would not catch every mix-up: AsString on an Enum value would find a
  // std::string and succeed.
  if (kind_ != expected) {
    throw std::logic_error(std::string("field value is not ") + ValueKindDescription(expected));
  }
  // V must be the type that the factory of this kind stores, or std::get throws
  // std::bad_variant_access. The reference points into this value and must not outlive it.
  return std::get<V>(data_);
}

bool FieldValue::AsBool() const { return Get<bool>(ValueKind::Bool); }
int FieldValue::AsInt() const { return Get<int>(ValueKind::Int); }
float FieldValue::AsFloat() const { return Get<float>(ValueKind::Float); }
const std::string& FieldValue::AsString() const { return Get<std::string>(ValueKind::String); }
const glm::vec2& FieldValue::AsVector2() const { return Get<glm::vec2>(ValueKind::Vector2); }
const glm::vec3& FieldValue::AsVector3() const { return Get<glm::vec3>(ValueKind::Vector3); }
const glm::vec4& FieldValue::AsColour() const { return Get<glm::vec4>(ValueKind::Colour); }
const std::vector<std::string>& FieldValue::AsList() const { return Get<std::vector<std::string>>(ValueKind::List); }
const std::string& FieldValue::AsEnum() const { return Get<std::string>(ValueKind::Enum); }
const Handle<GameObject>& FieldValue::AsObject() const { return Get<Handle<GameObject>>(ValueKind::Object); }

}  // namespace gorvak
