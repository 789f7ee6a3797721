/*
 * Converts between field values and dictionary entries, one value kind at a time, for the
 * templates in the header that walk a field table. Those templates ask IsDataKind first and skip
 * colours and object references, so the throws here are for callers that come without that check.
 * Reading builds a new FieldValue from an entry, while writing changes an existing entry in place
 * through the setter that fits the value's kind.
 */
#include "data/RecordFields.h"

#include <memory>
#include <stdexcept>

namespace gorvak {

namespace {

// The entry's own list is emptied and refilled instead of being replaced, so the entry stays a
// list.
void RefillList(DicEntry& entry, const std::vector<std::string>& strings) {
  DataList& list = entry.l();
  list.clear();
  for (const std::string& s : strings) list.push_back(std::make_shared<DicEntry>(s));
}

template <class V>
void RefillNumbers(DicEntry& entry, const V& vector) {
  DataList& list = entry.l();
  list.clear();
  // V::length() is the number of components of the vector type, so a glm::vec2 of (1, 2.5) leaves
  // two float entries in the list.
  for (int i = 0; i < V::length(); ++i) list.push_back(std::make_shared<DicEntry>(vector[i]));
}

}  // namespace

bool IsDataKind(ValueKind kind) { return kind != ValueKind::Colour && kind != ValueKind::Object; }

// CheckFields compares this type for equality, so an INT entry under a float field is reported. An
// enumeration is held as text and shares STRING.
EntryType EntryTypeOf(ValueKind kind) {
  switch (kind) {
    case ValueKind::Bool: return EntryType::BOOL;
    case ValueKind::Int: return EntryType::INT;
    case ValueKind::Float: return EntryType::FLOAT;
    case ValueKind::String:
    case ValueKind::Enum: return EntryType::STRING;
    case ValueKind::Vector2:
    case ValueKind::Vector3:
    case ValueKind::Colour:
    case ValueKind::List: return EntryType::LIST;
    case ValueKind::Object: break;
  }
  throw std::logic_error("a scene object reference has no data entry");
}

FieldValue ValueFromEntry(const DicEntry& entry, ValueKind kind) {
  switch (kind) {
    case ValueKind::Bool: return FieldValue::Bool(entry.b());
    case ValueKind::Int: return FieldValue::Int(entry.i());
    case ValueKind::Float: return FieldValue::Float(entry.f());
    case ValueKind::String: return FieldValue::String(entry.s());
    case ValueKind::Enum: return FieldValue::Enum(entry.s());
    case ValueKind::List: return FieldValue::List(StringListFromEntry(entry));
    case ValueKind::Vector2: return FieldValue::Vector2(Vector2FromEntry(entry));
    case ValueKind::Vector3: return FieldValue::Vector3(Vector3FromEntry(entry));
    case ValueKind::Colour:
    case ValueKind::Object: break;
  }
  throw std::logic_error("data does not fill colours and scene object references");
}

void ValueIntoEntry(DicEntry& entry, const FieldValue& value) {
  switch (value.kind()) {
    case ValueKind::Bool: entry.b(value.AsBool()); return;
    case ValueKind::Int: entry.i(value.AsInt()); return;
    case ValueKind::Float: entry.f(value.AsFloat()); return;
    case ValueKind::String: entry.s(value.AsString()); return;
    case ValueKind::Enum: entry.s(value.AsEnum()); return;
    case ValueKind::List: RefillList(entry, value.AsList()); return;
    case ValueKind::Vector2: RefillNumbers(entry, value.AsVector2()); return;
    case ValueKind::Vector3: RefillNumbers(entry, value.AsVector3()); return;
    case ValueKind::Colour:
    case ValueKind::Object: break;
  }
  throw std::logic_error("data does not hold colours and scene object references");
}

// The message is kept and just the type changes, so callers of the record mapping meet a refused
// field as a DataError.
void ThrowRefused(const FieldError& error) { throw DataError(error.what()); }

}  // namespace gorvak
