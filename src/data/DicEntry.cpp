#include "data/DicEntry.h"

#include "data/DataError.h"

namespace gorvak {

const char* EntryTypeName(EntryType type) {
  switch (type) {
    case EntryType::BOOL: return "BOOL";
    case EntryType::INT: return "INT";
    case EntryType::FLOAT: return "FLOAT";
    case EntryType::STRING: return "STRING";
    case EntryType::DICT: return "DICT";
    case EntryType::LIST: return "LIST";
  }
  return "UNKNOWN";
}

bool IsKnownEntryType(EntryType type) {
  int value = static_cast<int>(type);
  return value >= static_cast<int>(EntryType::BOOL) && value <= static_cast<int>(EntryType::LIST);
}

DicEntry::DicEntry(bool value) : type(EntryType::BOOL), b_(value) {}
DicEntry::DicEntry(std::int32_t value) : type(EntryType::INT), i_(value) {}
DicEntry::DicEntry(float value) : type(EntryType::FLOAT), f_(value) {}
DicEntry::DicEntry(std::string value) : type(EntryType::STRING), s_(std::move(value)) {}
DicEntry::DicEntry(std::string_view value) : type(EntryType::STRING), s_(value) {}
DicEntry::DicEntry(const char* value) : type(EntryType::STRING), s_(value ? value : "") {}
DicEntry::DicEntry(std::shared_ptr<DataDictionary> value)
    : type(EntryType::DICT), d_(value ? std::move(value) : std::make_shared<DataDictionary>()) {}
DicEntry::DicEntry(std::shared_ptr<DataList> value)
    : type(EntryType::LIST), l_(value ? std::move(value) : std::make_shared<DataList>()) {}

DicEntry::DicEntry(const DicEntry& other) : type(other.type) {
  switch (other.type) {
    case EntryType::BOOL: b_ = other.b(); break;
    case EntryType::INT: i_ = other.i(); break;
    case EntryType::FLOAT: f_ = other.f(); break;
    case EntryType::STRING: s_ = other.s(); break;
    case EntryType::DICT: d_ = other.dShared(); break;
    case EntryType::LIST: l_ = other.lShared(); break;
    default: throw DataError("Copy constructor: unknown type");
  }
}

DicEntry& DicEntry::operator=(const DicEntry& other) {
  if (this != &other) {
    DicEntry copy(other);
    *this = std::move(copy);
  }
  return *this;
}

DicEntryPtr DicEntry::NewDict() {
  return std::make_shared<DicEntry>(std::make_shared<DataDictionary>());
}

DicEntryPtr DicEntry::NewList() { return std::make_shared<DicEntry>(std::make_shared<DataList>()); }

bool DicEntry::b() const {
  if (type != EntryType::BOOL) throw DataError("Got uninitialized boolean");
  return b_;
}

std::int32_t DicEntry::i() const {
  if (type != EntryType::INT) throw DataError("Got uninitialized int");
  return i_;
}

float DicEntry::f() const {
  if (type != EntryType::FLOAT) throw DataError("Got uninitialized float");
  return f_;
}

const std::string& DicEntry::s() const {
  if (type != EntryType::STRING) throw DataError("Got uninitialized string");
  return s_;
}

const std::shared_ptr<DataDictionary>& DicEntry::dShared() const {
  if (type != EntryType::DICT || !d_) throw DataError("Got uninitialized dictionary");
  return d_;
}

const std::shared_ptr<DataList>& DicEntry::lShared() const {
  if (type != EntryType::LIST || !l_) throw DataError("Got uninitialized list");
  return l_;
}

DataDictionary& DicEntry::d() const { return *dShared(); }
DataList& DicEntry::l() const { return *lShared(); }

}  // namespace gorvak
