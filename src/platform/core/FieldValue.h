#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Handle.h"

namespace gorvak {

class Component;
class GameObject;

// The kinds of value a field takes. Files and data write every kind but
// Object, which is a scene object reference set by code.
enum class ValueKind { Bool, Int, Float, String, Vector2, Vector3, Colour, List, Enum, Object };

// How a file writes a value of that kind, for messages ("three numbers x y z").
const char* ValueKindDescription(ValueKind kind);

// The value of one field, as a field table reads and writes it. Colours are
// linear red, green, blue and opacity in [0, 1]; an enumeration travels as
// the name of its member.
class FieldValue {
 public:
  static FieldValue Bool(bool value);
  static FieldValue Int(int value);
  static FieldValue Float(float value);
  static FieldValue String(std::string value);
  static FieldValue Vector2(const glm::vec2& value);
  static FieldValue Vector3(const glm::vec3& value);
  static FieldValue Colour(const glm::vec4& value);
  static FieldValue List(std::vector<std::string> value);
  static FieldValue Enum(std::string name);
  static FieldValue Object(Handle<GameObject> object);

  ValueKind kind() const { return kind_; }
  // Each getter expects its own kind; asking for another is a bug in the
  // field table and throws std::logic_error.
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  const std::string& AsString() const;
  const glm::vec2& AsVector2() const;
  const glm::vec3& AsVector3() const;
  const glm::vec4& AsColour() const;
  const std::vector<std::string>& AsList() const;
  const std::string& AsEnum() const;
  const Handle<GameObject>& AsObject() const;

  bool operator==(const FieldValue&) const = default;

 private:
  using Data = std::variant<bool, int, float, std::string, glm::vec2, glm::vec3, glm::vec4, std::vector<std::string>,
                            Handle<GameObject>>;
  FieldValue(ValueKind kind, Data data) : kind_(kind), data_(std::move(data)) {}
  template <class V>
  const V& Get(ValueKind expected) const;

  ValueKind kind_;
  Data data_;
};

// A value of the right kind that the field still refuses ("no primitive
// named Blob"). Setters throw it; the file loader reports it at the value.
class FieldError : public std::runtime_error {
 public:
  explicit FieldError(const std::string& message) : std::runtime_error(message) {}
};

// One field of a component class, from its field table (FieldTable.h).
struct ComponentField {
  std::string name;
  ValueKind kind;
  // Stores the value on a component of the class; may throw FieldError.
  std::function<void(Component&, const FieldValue&)> set;
  // Reads it back; empty for a field that is only written (a mesh's
  // triangles, a material by path).
  std::function<FieldValue(const Component&)> get;
};

}  // namespace gorvak
