#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataDictionary.h"

namespace gorvak {

// The kinds of a DicEntry. There is no value 0: an entry whose
// type is none of these counts as not initialised.
enum class EntryType : int { BOOL = 1, INT = 2, FLOAT = 3, STRING = 4, DICT = 5, LIST = 6 };

const char* EntryTypeName(EntryType type);  // "BOOL", ..., "UNKNOWN"
bool IsKnownEntryType(EntryType type);

using DataList = std::vector<DicEntryPtr>;

// A typed value of a data dictionary. Entries are held by shared pointer, so
// a dictionary, the mirror and the saved data can share one entry object.
// Copying an entry copies its kind and value; a DICT or LIST copy shares the
// same dictionary or list object with its source.
class DicEntry {
 public:
  explicit DicEntry(bool value);
  explicit DicEntry(std::int32_t value);
  explicit DicEntry(float value);
  explicit DicEntry(std::string value);
  explicit DicEntry(std::string_view value);
  explicit DicEntry(const char* value);
  // A null pointer gives a new empty dictionary or list.
  explicit DicEntry(std::shared_ptr<DataDictionary> value);
  explicit DicEntry(std::shared_ptr<DataList> value);

  // Copies type and value through the getter of that type; a source of no
  // known type raises "Copy constructor: unknown type".
  DicEntry(const DicEntry& other);
  DicEntry& operator=(const DicEntry& other);
  DicEntry(DicEntry&& other) noexcept;
  DicEntry& operator=(DicEntry&& other) noexcept;
  ~DicEntry();

  static DicEntryPtr NewDict();
  static DicEntryPtr NewList();

  // Getters: the value if the entry is of that kind, else the fixed error
  // ("Got uninitialized float" and so on). No conversion between kinds.
  bool b() const;
  std::int32_t i() const;
  float f() const;
  const std::string& s() const;
  DataDictionary& d() const;
  DataList& l() const;
  // The shared dictionary or list object itself (same kind checks).
  const std::shared_ptr<DataDictionary>& dShared() const;
  const std::shared_ptr<DataList>& lShared() const;

  // Setters store the value and leave the type unchanged; they are meant for
  // entries already of that kind.
  void b(bool value) { b_ = value; }
  void i(std::int32_t value) { i_ = value; }
  void f(float value) { f_ = value; }
  void s(std::string value);
  void d(std::shared_ptr<DataDictionary> value);
  void l(std::shared_ptr<DataList> value);

  bool IsComplexProp() const { return type == EntryType::DICT || type == EntryType::LIST; }

  EntryType type;

 private:
  // Which of the string, dictionary and list it holds. An entry holds one
  // at most (a data text has a hundred thousand entries, mostly numbers),
  // and it is its own record of that, apart from the kind in `type`.
  enum class Held : std::uint8_t { Nothing, String, Dictionary, List };

  void Release();
  void HoldString(std::string value);
  void TakeHeld(DicEntry& other);

  bool b_ = false;
  Held held_ = Held::Nothing;
  std::int32_t i_ = 0;
  float f_ = 0.0f;
  union {
    std::string s_;
    std::shared_ptr<DataDictionary> d_;
    std::shared_ptr<DataList> l_;
  };
};

}  // namespace gorvak
