/*
 * Splits comma-separated names into trimmed, non-empty pieces, returned as views into the caller's
 * text, which must outlive them.
 */
#include "data/EnumNames.h"

namespace gorvak::detail {

std::vector<std::string_view> SplitEnumNames(std::string_view names) {
  std::vector<std::string_view> result;
  std::size_t start = 0;
  // `start` may equal the size after a trailing comma; substr then gives an empty piece, which is
  // dropped: "A, B," yields "A" and "B".
  while (start <= names.size()) {
    std::size_t comma = names.find(',', start);
    std::string_view item = names.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                                : comma - start);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t' || item.front() == '\n')) {
      item.remove_prefix(1);
    }
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t' || item.back() == '\n')) {
      item.remove_suffix(1);
    }
    if (!item.empty()) result.push_back(item);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return result;
}

}  // namespace gorvak::detail
