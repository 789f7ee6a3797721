#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "data/DataDictionary.h"
#include "data/DataError.h"
#include "data/DicEntry.h"
#include "data/EnumNames.h"

namespace gorvak {

// Record mapping: a tuning record lists its public fields that
// data fills, by name, in declaration order, in a field table. The mapping
// (GenericFunctionsScript::ParseDictionaryToClass) goes through the table:
// inherited fields first, then the record's own, and for each whose name is
// a key of the dictionary reads the entry with the getter of the field's
// kind.
//
//   struct WeaponData : ItemData {
//     float damage = 10.0f;
//     glm::vec3 offset{0.0f};
//     static const RecordFields<WeaponData>& DataFields();
//   };
//   // in the .cpp:
//   const RecordFields<WeaponData>& WeaponData::DataFields() {
//     static const RecordFields<WeaponData> table = [] {
//       RecordFields<WeaponData> fields;
//       fields.Inherit<ItemData>();
//       fields.Add("damage", &WeaponData::damage);
//       fields.Add("offset", &WeaponData::offset);
//       return fields;
//     }();
//     return table;
//   }
//
// A family whose records are filled through a pointer to the base class
// (a VehicleData that is really a TankData) gives the base a virtual
// ParseDataFields that applies DataFields(), and overrides it in each
// derived class, so the mapping uses the table of the object's own class.

enum class FieldKind { Bool, String, Int, Float, StringList, Vector3, Vector2, Enum };

const char* FieldKindName(FieldKind kind);

// The error of a vector list with too few elements.
[[noreturn]] void ThrowIndexOutOfRange();

// The conversions of record mapping, with the getters' errors.
std::vector<std::string> StringListFromEntry(const DicEntry& entry);
glm::vec3 Vector3FromEntry(const DicEntry& entry);
glm::vec2 Vector2FromEntry(const DicEntry& entry);

// An enumeration from a STRING entry: the member of exactly that name, or
// for a decimal number text the member of that value; otherwise the error
// "Requested value 'TEXT' was not found."
template <NamedEnum E>
E EnumFromEntry(const DicEntry& entry) {
  const std::string& text = entry.s();
  if (auto member = EnumFromName<E>(text)) return *member;
  long long number = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (begin != end && *begin == '+') ++begin;
  auto result = std::from_chars(begin, end, number);
  if (begin != end && result.ec == std::errc() && result.ptr == end && number >= 0 &&
      static_cast<unsigned long long>(number) < EnumNames<E>().size()) {
    return static_cast<E>(number);
  }
  throw DataError("Requested value '" + text + "' was not found.");
}

template <class R>
class RecordFields {
 public:
  struct Field {
    std::string name;
    FieldKind kind;
    std::function<void(R&, const DicEntry&)> assign;
  };

  // The base class's fields, to be called before the record's own Add calls.
  template <class Base>
  void Inherit() {
    static_assert(std::is_base_of_v<Base, R>);
    for (const auto& field : Base::DataFields().fields()) {
      auto assign = field.assign;
      fields_.push_back(Field{field.name, field.kind,
                              [assign](R& record, const DicEntry& entry) {
                                assign(static_cast<Base&>(record), entry);
                              }});
    }
  }

  void Add(std::string name, bool R::*member) {
    Push(std::move(name), FieldKind::Bool, [member](R& r, const DicEntry& e) { r.*member = e.b(); });
  }
  void Add(std::string name, std::string R::*member) {
    Push(std::move(name), FieldKind::String, [member](R& r, const DicEntry& e) { r.*member = e.s(); });
  }
  void Add(std::string name, std::int32_t R::*member) {
    Push(std::move(name), FieldKind::Int, [member](R& r, const DicEntry& e) { r.*member = e.i(); });
  }
  void Add(std::string name, float R::*member) {
    Push(std::move(name), FieldKind::Float, [member](R& r, const DicEntry& e) { r.*member = e.f(); });
  }
  void Add(std::string name, std::vector<std::string> R::*member) {
    Push(std::move(name), FieldKind::StringList,
         [member](R& r, const DicEntry& e) { r.*member = StringListFromEntry(e); });
  }
  void Add(std::string name, glm::vec3 R::*member) {
    Push(std::move(name), FieldKind::Vector3,
         [member](R& r, const DicEntry& e) { r.*member = Vector3FromEntry(e); });
  }
  void Add(std::string name, glm::vec2 R::*member) {
    Push(std::move(name), FieldKind::Vector2,
         [member](R& r, const DicEntry& e) { r.*member = Vector2FromEntry(e); });
  }
  template <NamedEnum E>
  void Add(std::string name, E R::*member) {
    Push(std::move(name), FieldKind::Enum,
         [member](R& r, const DicEntry& e) { r.*member = EnumFromEntry<E>(e); });
  }

  const std::vector<Field>& fields() const { return fields_; }

  const Field* Find(std::string_view name) const {
    for (const Field& field : fields_) {
      if (field.name == name) return &field;
    }
    return nullptr;
  }

  // Fills the record: every field whose name is a key, in table order.
  void Apply(R& record, const DataDictionary& dictionary) const {
    for (const Field& field : fields_) {
      if (const DicEntry* entry = dictionary.Find(field.name)) field.assign(record, *entry);
    }
  }

 private:
  void Push(std::string name, FieldKind kind, std::function<void(R&, const DicEntry&)> assign) {
    for (Field& field : fields_) {
      if (field.name == name) {  // a field hidden by one of the same name
        field.kind = kind;
        field.assign = std::move(assign);
        return;
      }
    }
    fields_.push_back(Field{std::move(name), kind, std::move(assign)});
  }

  std::vector<Field> fields_;
};

}  // namespace gorvak
