/*
 * Manages the life of a tagged value whose string, dictionary and list share one union. Two tags
 * steer it: `type` decides which getter may answer, and `held_` records which union member is
 * alive. Constructors, setters and moves start a member with placement new, and Release ends it,
 * so a live member is released before another kind takes its place. Changing `type` alone
 * therefore never makes the destructor run on the wrong member.
 */
#include "data/DicEntry.h"

#include <new>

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

// Relies on the enumerators being contiguous from 1 to 6: 0 and 7 are both refused.
bool IsKnownEntryType(EntryType type) {
  int value = static_cast<int>(type);
  return value >= static_cast<int>(EntryType::BOOL) && value <= static_cast<int>(EntryType::LIST);
}

DicEntry::DicEntry(bool value) : type(EntryType::BOOL), b_(value) {}
DicEntry::DicEntry(std::int32_t value) : type(EntryType::INT), i_(value) {}
DicEntry::DicEntry(float value) : type(EntryType::FLOAT), f_(value) {}
DicEntry::DicEntry(std::string value) : type(EntryType::STRING) { HoldString(std::move(value)); }
DicEntry::DicEntry(std::string_view value) : type(EntryType::STRING) { HoldString(std::string(value)); }
// Building a std::string from a null pointer is undefined, so null becomes an empty string.
DicEntry::DicEntry(const char* value) : type(EntryType::STRING) { HoldString(value ? value : ""); }

// The union starts with no live member, hence placement new instead of assignment. If that
// allocation throws, the destructor does not run, so the tag set early is not acted on.
DicEntry::DicEntry(std::shared_ptr<DataDictionary> value) : type(EntryType::DICT), held_(Held::Dictionary) {
  new (&d_) std::shared_ptr<DataDictionary>(value ? std::move(value) : std::make_shared<DataDictionary>());
}

DicEntry::DicEntry(std::shared_ptr<DataList> value) : type(EntryType::LIST), held_(Held::List) {
  new (&l_) std::shared_ptr<DataList>(value ? std::move(value) : std::make_shared<DataList>());
}

// `held_` starts as Nothing, so the setters called here construct their member instead of
// assigning to raw storage. A DICT source whose pointer is null or moved away throws from
// dShared() and is not copied as empty.
DicEntry::DicEntry(const DicEntry& other) : type(other.type) {
  switch (other.type) {
    case EntryType::BOOL: b_ = other.b(); break;
    case EntryType::INT: i_ = other.i(); break;
    case EntryType::FLOAT: f_ = other.f(); break;
    case EntryType::STRING: HoldString(other.s()); break;
    case EntryType::DICT: d(other.dShared()); break;
    case EntryType::LIST: l(other.lShared()); break;
    default: throw DataError("Copy constructor: unknown type");
  }
}

DicEntry& DicEntry::operator=(const DicEntry& other) {
  if (this != &other) {
    // The copy is made first because it can throw; this entry is changed only by the noexcept move
    // that follows.
    DicEntry copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// The source keeps its `type` but loses what it held: afterwards a STRING source reads as empty,
// and a DICT or LIST source throws from its getter.
DicEntry::DicEntry(DicEntry&& other) noexcept : type(other.type), b_(other.b_), i_(other.i_), f_(other.f_) {
  TakeHeld(other);
}

DicEntry& DicEntry::operator=(DicEntry&& other) noexcept {
  if (this != &other) {
    // Must come before TakeHeld, which constructs over the union and would leak a member still
    // alive there. The self check above keeps this from destroying the value about to be moved.
    Release();
    type = other.type;
    b_ = other.b_;
    i_ = other.i_;
    f_ = other.f_;
    TakeHeld(other);
  }
  return *this;
}

DicEntry::~DicEntry() { Release(); }

void DicEntry::Release() {
  switch (held_) {
    case Held::Nothing: break;
    case Held::String: s_.~basic_string(); break;
    case Held::Dictionary: d_.~shared_ptr(); break;
    case Held::List: l_.~shared_ptr(); break;
  }
  // Makes a second call harmless, as when a moved-from entry is later destroyed.
  held_ = Held::Nothing;
}

void DicEntry::HoldString(std::string value) {
  if (held_ == Held::String) {
    s_ = std::move(value);
    return;
  }
  Release();
  new (&s_) std::string(std::move(value));
  // Set only after the string exists, so a tag never names an unbuilt member.
  held_ = Held::String;
}

// Moves what the other holds over; the other is left holding nothing.
void DicEntry::TakeHeld(DicEntry& other) {
  switch (other.held_) {
    case Held::Nothing: break;
    case Held::String: new (&s_) std::string(std::move(other.s_)); break;
    case Held::Dictionary: new (&d_) std::shared_ptr<DataDictionary>(std::move(other.d_)); break;
    case Held::List: new (&l_) std::shared_ptr<DataList>(std::move(other.l_)); break;
  }
  held_ = other.held_;
  // A moved-from string or pointer is still a live object, so it needs its destructor as well as
  // the tag reset.
  other.Release();
}

// A setter of another kind than the entry's stores nothing the entry shows:
// the getters go by the kind. A dictionary or list entry keeps what it holds.
void DicEntry::s(std::string value) {
  if (held_ == Held::Dictionary || held_ == Held::List) return;
  HoldString(std::move(value));
}

// Unlike the constructor, this stores a null pointer as it is; dShared() then throws until a real
// dictionary is set.
void DicEntry::d(std::shared_ptr<DataDictionary> value) {
  if (held_ == Held::Dictionary) {
    d_ = std::move(value);
    return;
  }
  if (type != EntryType::DICT) return;
  Release();
  new (&d_) std::shared_ptr<DataDictionary>(std::move(value));
  held_ = Held::Dictionary;
}

void DicEntry::l(std::shared_ptr<DataList> value) {
  if (held_ == Held::List) {
    l_ = std::move(value);
    return;
  }
  // Reached when no list is held. A moved-from LIST entry passes and can be filled again; an INT
  // entry ignores the call.
  if (type != EntryType::LIST) return;
  Release();
  new (&l_) std::shared_ptr<DataList>(std::move(value));
  held_ = Held::List;
}

DicEntryPtr DicEntry::NewDict() { return std::make_shared<DicEntry>(std::make_shared<DataDictionary>()); }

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
  static const std::string kNoString;
  if (type != EntryType::STRING) throw DataError("Got uninitialized string");
  // A moved-from STRING entry holds nothing, and the static string gives the returned reference
  // something lasting to refer to.
  return held_ == Held::String ? s_ : kNoString;
}

const std::shared_ptr<DataDictionary>& DicEntry::dShared() const {
  // The order matters: `d_` may be read only once `held_` says it is the live member.
  if (type != EntryType::DICT || held_ != Held::Dictionary || !d_) throw DataError("Got uninitialized dictionary");
  return d_;
}

const std::shared_ptr<DataList>& DicEntry::lShared() const {
  if (type != EntryType::LIST || held_ != Held::List || !l_) throw DataError("Got uninitialized list");
  return l_;
}

// Const covers the entry, not the dictionary: changes made through this reference show in every
// entry sharing it.
DataDictionary& DicEntry::d() const { return *dShared(); }
DataList& DicEntry::l() const { return *lShared(); }

}  // namespace gorvak
