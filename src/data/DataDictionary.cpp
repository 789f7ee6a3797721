/*
 * Items sit in a vector in insertion order, and slots_, when in use, maps key hashes to positions
 * in it. While slots_ is empty a lookup walks the items; otherwise it probes slots_ from the hash
 * onwards. A change of position must therefore be followed in slots_. The entries live behind
 * shared pointers, so references to them survive growth of the vector, and a copied dictionary
 * shares its entries with the original.
 */
#include "data/DataDictionary.h"

#include "data/DataError.h"
#include "data/DicEntry.h"

namespace gorvak {

namespace {
// FindShared returns a reference, so a miss needs a null pointer that outlives the call.
const DicEntryPtr kNoEntry;
}

std::uint64_t DataDictionary::Hash(std::string_view key) {
  // FNV-1a, then a final mix so that the low bits used for the slot spread.
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : key) {
    h ^= c;
    h *= 1099511628211ull;
  }
  h ^= h >> 29;
  return h;
}

std::ptrdiff_t DataDictionary::IndexOf(std::string_view key) const {
  if (slots_.empty()) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].first == key) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
  }
  // Slot counts are powers of two (64, doubled as needed), so the mask does the work of a modulo.
  std::size_t mask = slots_.size() - 1;
  std::size_t slot = Hash(key) & mask;
  // Ends because the index is kept at most half full, so a free slot always turns up.
  while (true) {
    std::uint32_t value = slots_[slot];
    if (value == 0) return -1;
    if (items_[value - 1].first == key) return static_cast<std::ptrdiff_t>(value - 1);
    slot = (slot + 1) & mask;
  }
}

DicEntry* DataDictionary::Find(std::string_view key) const {
  std::ptrdiff_t index = IndexOf(key);
  return index < 0 ? nullptr : items_[index].second.get();
}

const DicEntryPtr& DataDictionary::FindShared(std::string_view key) const {
  std::ptrdiff_t index = IndexOf(key);
  return index < 0 ? kNoEntry : items_[index].second;
}

DicEntry& DataDictionary::At(std::string_view key) const {
  DicEntry* entry = Find(key);
  if (!entry) {
    throw DataError("The given key '" + std::string(key) + "' was not present in the dictionary.");
  }
  return *entry;
}

// Does not look for an equal key; the caller must pass an item that is not yet indexed.
void DataDictionary::IndexInsert(std::uint32_t itemIndex, std::uint64_t hash) {
  std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  while (slots_[slot] != 0) slot = (slot + 1) & mask;
  slots_[slot] = itemIndex + 1;
}

void DataDictionary::Rebuild(std::size_t capacity) {
  slots_.assign(capacity, 0);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    IndexInsert(static_cast<std::uint32_t>(i), Hash(items_[i].first));
  }
}

DicEntry& DataDictionary::Set(std::string key, DicEntryPtr entry) {
  // With null refused here, a null from Find can only mean an absent key.
  if (!entry) throw DataError("DataDictionary::Set, no entry given for key " + key);
  if (slots_.empty()) {
    for (auto& item : items_) {
      if (item.first == key) {
        item.second = std::move(entry);
        return *item.second;
      }
    }
    // Records hold a handful of fields: one allocation for the first eight.
    if (items_.capacity() == 0) items_.reserve(kFirstCapacity);
    items_.emplace_back(std::move(key), std::move(entry));
    if (items_.size() > kLinearLimit) Rebuild(64);
    return *items_.back().second;
  }
  std::uint64_t hash = Hash(key);
  std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  while (true) {
    std::uint32_t value = slots_[slot];
    if (value == 0) break;
    Item& item = items_[value - 1];
    if (item.first == key) {
      item.second = std::move(entry);
      return *item.second;
    }
    slot = (slot + 1) & mask;
  }
  items_.emplace_back(std::move(key), std::move(entry));
  std::uint32_t index = static_cast<std::uint32_t>(items_.size() - 1);
  // The 33rd item makes 66 > 64 and grows the index to 128. Rebuild also enters the new item,
  // already appended; otherwise it takes the free slot where the search ended.
  if (items_.size() * 2 > slots_.size()) {
    Rebuild(slots_.size() * 2);
  } else {
    slots_[slot] = index + 1;
  }
  return *items_.back().second;
}

DicEntry& DataDictionary::Set(std::string key, DicEntry entry) {
  return Set(std::move(key), std::make_shared<DicEntry>(std::move(entry)));
}

bool DataDictionary::Erase(std::string_view key) {
  std::ptrdiff_t index = IndexOf(key);
  if (index < 0) return false;
  // Later items move down one place, which makes their slot numbers stale, so the index is dropped
  // or built again in full.
  items_.erase(items_.begin() + index);
  if (items_.size() <= kLinearLimit) {
    slots_.clear();
  } else {
    Rebuild(slots_.size());
  }
  return true;
}

void DataDictionary::Clear() {
  items_.clear();
  slots_.clear();
}

void DataDictionary::Reserve(std::size_t count) {
  items_.reserve(count);
  if (count > kLinearLimit) {
    // For a count of 100 this goes 64, 128, 256, the first that holds twice the count.
    std::size_t capacity = 64;
    while (capacity < count * 2) capacity *= 2;
    if (capacity > slots_.size()) Rebuild(capacity);
  }
}

std::vector<std::string> DataDictionary::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(items_.size());
  for (const auto& item : items_) keys.push_back(item.first);
  return keys;
}

}  // namespace gorvak
