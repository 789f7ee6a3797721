#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gorvak {

class DicEntry;
using DicEntryPtr = std::shared_ptr<DicEntry>;

// A data dictionary: string keys to shared DicEntry values, kept in
// insertion order. A key that is assigned again keeps its first place. Keys
// are compared exactly. Small dictionaries (the usual record) are searched in
// order; larger ones keep an open-addressing index beside the entries.
class DataDictionary {
 public:
  using Item = std::pair<std::string, DicEntryPtr>;
  using const_iterator = std::vector<Item>::const_iterator;

  DataDictionary() = default;
  DataDictionary(const DataDictionary&) = default;
  DataDictionary(DataDictionary&&) noexcept = default;
  DataDictionary& operator=(const DataDictionary&) = default;
  DataDictionary& operator=(DataDictionary&&) noexcept = default;

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  const Item& ItemAt(std::size_t index) const { return items_[index]; }

  bool Contains(std::string_view key) const { return IndexOf(key) >= 0; }
  // The entry under the key, or null.
  DicEntry* Find(std::string_view key) const;
  const DicEntryPtr& FindShared(std::string_view key) const;
  // The entry under the key; a missing key raises the missing-key error
  // "The given key 'KEY' was not present in the dictionary."
  DicEntry& At(std::string_view key) const;
  DicEntry& operator[](std::string_view key) const { return At(key); }
  // Position of the key in insertion order, or -1.
  std::ptrdiff_t IndexOf(std::string_view key) const;

  // Stores the entry under the key: a new key goes last, a known key keeps
  // its place and takes the new entry. Returns the stored entry.
  DicEntry& Set(std::string key, DicEntryPtr entry);
  DicEntry& Set(std::string key, DicEntry entry);
  // Removes the key; the others keep their order. False when it was absent.
  bool Erase(std::string_view key);
  void Clear();
  void Reserve(std::size_t count);

  std::vector<std::string> Keys() const;

 private:
  // Up to this many items a search goes in order, without the index: a
  // tuning record (a dozen fields) needs none.
  static constexpr std::size_t kLinearLimit = 16;
  static constexpr std::size_t kFirstCapacity = 8;

  static std::uint64_t Hash(std::string_view key);
  void Rebuild(std::size_t capacity);
  void IndexInsert(std::uint32_t itemIndex, std::uint64_t hash);

  std::vector<Item> items_;
  // Slots hold item index + 1, 0 marks a free slot. Empty while the
  // dictionary is small.
  std::vector<std::uint32_t> slots_;
};

}  // namespace gorvak
