#pragma once

#include <exception>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/DataDictionary.h"
#include "data/DataError.h"
#include "data/DicEntry.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// Record mapping: a tuning record lists its public fields that data fills,
// by name, in declaration order, in its field table (FieldTable.h), declared
// once beside the class. Filling a record from a dictionary, copying it into
// one and checking a dictionary against it all go through that table:
//
//   struct WeaponData : ItemData {
//     float damage = 10.0f;
//     glm::vec3 offset{0.0f};
//     static const RecordFields<WeaponData>& DataFields();
//   };
//   // in the .cpp:
//   const RecordFields<WeaponData>& WeaponData::DataFields() {
//     static const RecordFields<WeaponData> table = RecordFields<WeaponData>()
//         .Inherit(ItemData::DataFields())
//         .Add("damage", &WeaponData::damage)
//         .Add("offset", &WeaponData::offset);
//     return table;
//   }
//
// A family whose records are filled through a pointer to the base class
// (a VehicleData that is really a TankData) gives the base a virtual
// ParseDataFields that applies DataFields(), and overrides it in each
// derived class, so the mapping uses the table of the object's own class.
//
// Data fills the kinds bool, int, float, string, list of strings, 2D and 3D
// vectors and enumerations; colours and scene object references in a table
// are for code that reads and writes by name and are set by their owners.
template <class R>
using RecordFields = FieldTable<R>;

// The error of a vector list with too few elements.
[[noreturn]] void ThrowIndexOutOfRange();

// The conversions of record mapping, with the getters' errors.
std::vector<std::string> StringListFromEntry(const DicEntry& entry);
glm::vec3 Vector3FromEntry(const DicEntry& entry);
glm::vec2 Vector2FromEntry(const DicEntry& entry);

// Whether data fills fields of this kind.
bool IsDataKind(ValueKind kind);
// The entry read with the getter of the field's kind: a wrong entry kind
// raises the getter's error ("Got uninitialized float").
FieldValue ValueFromEntry(const DicEntry& entry, ValueKind kind);
// The value written into an existing entry with the setter of its kind (the
// entry keeps its kind); a list or a vector is emptied and filled again.
void ValueIntoEntry(DicEntry& entry, const FieldValue& value);
// The entry kind a field of this kind is read from.
EntryType EntryTypeOf(ValueKind kind);

// A field the value refused, as a data error ("Requested value 'X' was not
// found.").
[[noreturn]] void ThrowRefused(const FieldError& error);

// Fills the record: every data field whose name is a key, in table order.
// Keys without a field are ignored and fields without a key keep their value.
template <class R>
void ApplyFields(const FieldTable<R>& table, R& record, const DataDictionary& dictionary) {
  for (const auto& field : table.fields()) {
    if (!IsDataKind(field.kind)) continue;
    const DicEntry* entry = dictionary.Find(field.name);
    if (!entry) continue;
    try {
      field.set(record, ValueFromEntry(*entry, field.kind));
    } catch (const FieldError& error) {
      ThrowRefused(error);
    }
  }
}

// Fills the record from every data field's entry, in table order: a missing
// key raises the missing-key error, a wrong kind the getter's error.
template <class R>
void CopyFieldsIn(const FieldTable<R>& table, R& record, const DataDictionary& dictionary) {
  for (const auto& field : table.fields()) {
    if (!IsDataKind(field.kind)) continue;
    try {
      field.set(record, ValueFromEntry(dictionary[field.name], field.kind));
    } catch (const FieldError& error) {
      ThrowRefused(error);
    }
  }
}

// Writes every readable data field into its existing entry, in table order
// (a missing key raises the missing-key error).
template <class R>
void CopyFieldsOut(const FieldTable<R>& table, const R& record, DataDictionary& dictionary) {
  for (const auto& field : table.fields()) {
    if (!IsDataKind(field.kind) || !field.get) continue;
    ValueIntoEntry(dictionary[field.name], field.get(record));
  }
}

// What keeps a copy-in from working: each data field's key that is missing
// or holds an entry of another kind ("Cash: INT wanted, got FLOAT").
struct FieldProblem {
  std::string key;
  std::string message;
};
template <class R>
std::vector<FieldProblem> CheckFields(const FieldTable<R>& table, const DataDictionary& dictionary) {
  std::vector<FieldProblem> problems;
  for (const auto& field : table.fields()) {
    if (!IsDataKind(field.kind)) continue;
    const DicEntry* entry = dictionary.Find(field.name);
    if (!entry) {
      problems.push_back({field.name, "the key " + field.name + " is missing"});
    } else if (entry->type != EntryTypeOf(field.kind)) {
      problems.push_back({field.name, field.name + ": " + EntryTypeName(EntryTypeOf(field.kind)) + " wanted, got " +
                                          EntryTypeName(entry->type)});
    }
  }
  return problems;
}

// What keeps a record from being filled from the dictionary: each key of a
// data field whose entry the field refuses ("fov: Got uninitialized float").
// Keys without a field are not problems; the record mapping ignores them.
template <class R>
std::vector<FieldProblem> CheckPresentFields(const FieldTable<R>& table, const DataDictionary& dictionary) {
  std::vector<FieldProblem> problems;
  R scratch{};
  for (const auto& field : table.fields()) {
    if (!IsDataKind(field.kind)) continue;
    const DicEntry* entry = dictionary.Find(field.name);
    if (!entry) continue;
    try {
      field.set(scratch, ValueFromEntry(*entry, field.kind));
    } catch (const std::exception& error) {
      problems.push_back({field.name, field.name + ": " + error.what()});
    }
  }
  return problems;
}

}  // namespace gorvak
