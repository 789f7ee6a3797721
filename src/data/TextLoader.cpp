/*
 * Reads tuning text into a dictionary and writes dictionary entries back as text. Reader moves one
 * position forward through the text, line by line: a line holds a key and a value, or opens or
 * closes a named set whose entries go into a dictionary of their own. Values are typed by their
 * look, since the text carries no type marks. Writer appends to a string in the same notation, and
 * TextLoader's static methods create one Reader or Writer for each call. Errors in the text are
 * thrown with their line and column.
 */
#include "data/TextLoader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>

#include "data/DataError.h"
#include "data/EntryArena.h"
#include "data/TextPosition.h"
#include "platform/core/Log.h"

namespace gorvak {

namespace {

// Deeper nesting than this is refused, so that no text can exhaust the stack.
constexpr int kMaxNesting = 64;
// No extra stop character for pGetIdentifier.
constexpr int kNoStop = -1;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// INT: optional sign, decimal digits, within 32 bits.
bool ParseInt32(std::string_view text, std::int32_t& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return false;
  std::int64_t magnitude = 0;
  // The negative side reaches one further: -2147483648 is an INT, while 2147483648 is refused here
  // and ends up as a FLOAT.
  const std::int64_t limit = negative ? 2147483648ll : 2147483647ll;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (!IsDigit(c)) return false;
    magnitude = magnitude * 10 + (c - '0');
    // Testing after each digit also keeps the 64-bit magnitude from overflowing on a long run of
    // digits.
    if (magnitude > limit) return false;  // beyond 32 bits: not an INT
  }
  value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

// FLOAT grammar: optional sign, then digits with an optional "." and digits,
// or "." and digits; then an optional exponent (e or E, optional sign,
// digits). Fills the decimal order of magnitude of the first significant
// digit (saturated), used to tell overflow from underflow.
bool IsDecimalFloat(std::string_view text, std::int64_t& order) {
  std::size_t i = 0, n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t intStart = i;
  while (i < n && IsDigit(text[i])) ++i;
  std::size_t intDigits = i - intStart;
  std::size_t fracStart = i, fracDigits = 0;
  if (i < n && text[i] == '.') {
    ++i;
    fracStart = i;
    while (i < n && IsDigit(text[i])) ++i;
    fracDigits = i - fracStart;
  }
  // A lone sign or "." has no digits and is not a number, while "5." and ".5" both are.
  if (intDigits == 0 && fracDigits == 0) return false;
  std::int64_t exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negative = text[i] == '-';
      ++i;
    }
    std::size_t expStart = i;
    while (i < n && IsDigit(text[i])) {
      // Once the exponent reaches 1000000000 further digits are consumed but no longer added, so
      // it can't overflow and the grammar check still sees the whole text.
      if (exponent < 1000000000) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (i == expStart) return false;
    if (negative) exponent = -exponent;
  }
  if (i != n) return false;
  // Order of magnitude of the first non-zero digit.
  std::size_t k = intStart;
  while (k < intStart + intDigits && text[k] == '0') ++k;
  std::int64_t digitsOrder;
  if (k < intStart + intDigits) {
    // Counts the digits after the first significant one: "250" gives 2, and with "e3" behind it
    // the order becomes 5.
    digitsOrder = static_cast<std::int64_t>(intStart + intDigits - k) - 1;
  } else {
    std::size_t z = fracStart;
    while (z < fracStart + fracDigits && text[z] == '0') ++z;
    // Here the integer part is zero or absent, so the zeros after the point count downwards:
    // "0.004" has two of them and gives -3.
    digitsOrder = -static_cast<std::int64_t>(z - fracStart) - 1;
  }
  order = digitsOrder + exponent;
  return true;
}

std::string FoundText(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return "the end of the text";
  char c = text[offset];
  if (IsLineBreak(c)) return "the end of the line";
  if (c == ' ') return "a space";
  if (c == '\t') return "a tab";
  // The whole UTF-8 character is quoted, so a multi-byte one is not cut in the message.
  return "'" + std::string(Utf8CharAt(text, offset)) + "'";
}

// Parses one text in one pass. pos_ is the shared cursor: the parsing methods start at it and
// leave it behind what they consumed. A non-null set_ means that a named set is open and lines
// fill it instead of top_. Keys and values are views into the text until they are stored, so the
// text must outlive the reader.
class Reader {
 public:
  Reader(std::string_view text, DataDictionary& target)
      : text_(text), n_(text.size()), top_(target), arena_(text.size()) {}

  void Run() {
    // Make builds its allocator without naming an arena, so this guard must be in place before the
    // first entry is made and stay until the last line is parsed.
    const EntryArena::Use use(arena_);
    while (pos_ < n_) ParseLine();
  }

 private:
  // Entries, dictionaries and lists of this load share one arena.
  template <class T, class... Args>
  std::shared_ptr<T> Make(Args&&... args) const {
    return std::allocate_shared<T>(ArenaAllocator<T>(), std::forward<Args>(args)...);
  }

  [[noreturn]] void Fail(const std::string& message, std::size_t offset) const {
    TextPosition where = LocateInText(text_, offset);
    throw DataFormatError(message, where.line, where.column, offset);
  }

  std::string LineOf(std::size_t offset) const {
    return std::to_string(LocateInText(text_, offset).line);
  }

  // pSkipWhiteSpace
  void SkipWhiteSpace() {
    while (pos_ < n_ && IsBlank(text_[pos_])) ++pos_;
  }

  // pTestForString: compares without moving.
  bool TestForString(std::string_view expected, std::size_t at) const {
    // The subtraction is unsigned, so at must not be greater than n_.
    return n_ - at >= expected.size() && text_.compare(at, expected.size(), expected) == 0;
  }

  // pTestForStringWithinLine: the expected text occurs before any "//" and
  // the line end.
  bool TestForStringWithinLine(std::string_view expected) const {
    for (std::size_t i = pos_; i < n_; ++i) {
      char c = text_[i];
      if (IsLineBreak(c)) return false;
      if (c == '/' && i + 1 < n_ && text_[i + 1] == '/') return false;
      if (c == expected[0] && TestForString(expected, i)) return true;
    }
    return false;
  }

  // pReadString
  void ReadString(std::string_view expected) {
    // The position advances with each matching character, so a failure points at the first one
    // that differs, not at the start of the expected text.
    for (char c : expected) {
      if (pos_ >= n_ || text_[pos_] != c) {
        Fail("Did not read " + std::string(expected) + " in the following " +
                 std::string(ExcerptAround(text_, pos_)),
             pos_);
      }
      ++pos_;
    }
  }

  // pGetIdentifier: up to a blank, ",", the stop character, a line break or
  // the end of the text.
  std::string_view GetIdentifier(int stop) {
    std::size_t start = pos_;
    while (pos_ < n_) {
      char c = text_[pos_];
      // The cast keeps bytes above 127 positive, so no character can equal kNoStop, which is -1.
      if (IsBlank(c) || c == ',' || static_cast<unsigned char>(c) == stop || IsLineBreak(c)) break;
      ++pos_;
    }
    if (pos_ == start) {
      Fail("Failed to read identifier at character " + std::to_string(Utf16IndexOf(text_, pos_)) +
               ", found " + FoundText(text_, pos_),
           pos_);
    }
    return text_.substr(start, pos_ - start);
  }

  // A key of an entry or of a dictionary item: the identifier must not end
  // the line.
  std::string_view GetKey(int stop) {
    std::string_view key = GetIdentifier(stop);
    if (pos_ >= n_ || IsLineBreak(text_[pos_])) MissingValue(key, pos_);
    return key;
  }

  [[noreturn]] void MissingValue(std::string_view key, std::size_t offset) const {
    Fail("Missing value for key " + std::string(key) + " on line " + LineOf(offset), offset);
  }

  // pSkipUntilNewLine, with the CR check on every line.
  void SkipUntilNewLine() {
    while (pos_ < n_ && !IsLineBreak(text_[pos_])) ++pos_;
    // The last line may end with the text, without a line break. Elsewhere LF and CR LF are
    // accepted, and a CR must be followed by LF.
    if (pos_ >= n_) return;
    if (text_[pos_] == '\r') {
      if (pos_ + 1 >= n_ || text_[pos_ + 1] != '\n') {
        Fail("No Line Feed (/n) after a Carriage Return (/r)", pos_);
      }
      ++pos_;
    }
    ++pos_;
  }

  // pGetBaseValue with pRemoveTrailingWhiteSpace.
  std::string_view GetBaseValue() {
    // Blanks inside the value stay and those at its end go: "red car  // note" gives "red car". A
    // single "/" belongs to the value. The result is empty when a stop character comes first,
    // which the callers turn into an error.
    std::size_t start = pos_;
    std::size_t end;
    while (true) {
      if (pos_ >= n_) {
        end = pos_;
        break;
      }
      char c = text_[pos_];
      if (c == '\n' || c == '\r' || c == ',' || c == ']') {
        end = pos_;
        break;
      }
      if (c == '/' && pos_ + 1 < n_ && text_[pos_ + 1] == '/') {
        end = pos_;  // the first "/" is not part of the value
        ++pos_;      // the position ends on the second one
        break;
      }
      ++pos_;
    }
    while (end > start + 1 && IsBlank(text_[end - 1])) --end;
    return text_.substr(start, end - start);
  }

  // The order of the tests decides the type: "5" is an INT, "5.0" a FLOAT, "3000000000" a FLOAT
  // because it is beyond 32 bits, and "true" a BOOL. Whatever fits none of these is a STRING, so
  // "TRUE" is text.
  DicEntryPtr TypeBaseValue(std::string_view value, std::size_t at) const {
    std::int32_t integer;
    if (ParseInt32(value, integer)) return Make<DicEntry>(integer);
    std::int64_t order;
    if (IsDecimalFloat(value, order)) {
      std::string_view digits = value;
      // std::from_chars accepts a leading minus but no plus.
      if (digits[0] == '+') digits.remove_prefix(1);
      float number = 0.0f;
      auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
      // from_chars reports overflow and underflow with the same code and leaves number unchanged,
      // so the order of magnitude tells them apart. "1e40" has order 40 and is an error; "-1e-50"
      // has order -50 and becomes negative zero.
      if (result.ec == std::errc::result_out_of_range) {
        if (order >= 0) {
          Fail("The number " + std::string(value) + " on line " + LineOf(at) +
                   " is too large for a 32-bit float",
               at);
        }
        number = digits[0] == '-' ? -0.0f : 0.0f;
      }
      return Make<DicEntry>(number);
    }
    if (value == "true" || value == "True") return Make<DicEntry>(true);
    if (value == "false" || value == "False") return Make<DicEntry>(false);
    return Make<DicEntry>(value);
  }

  // pParseValue into a dictionary under a key.
  void ParseValue(DataDictionary& dictionary, std::string_view key, int depth) {
    if (pos_ < n_ && text_[pos_] == '[') {
      // depth is the number of dictionaries around this value. Testing it before descending bounds
      // the recursion: a bracketed value inside 64 dictionaries is refused, while a base value
      // there is still read.
      if (depth >= kMaxNesting) {
        Fail("Values nested more than " + std::to_string(kMaxNesting) + " deep on line " +
                 LineOf(pos_),
             pos_);
      }
      // The "#" must follow the bracket directly to make a dictionary. Anything else, a blank
      // included, is read as a list.
      if (pos_ + 1 < n_ && text_[pos_ + 1] == '#') {
        ParseDictionary(dictionary, key, depth);
      } else {
        ParseList(dictionary, key);
      }
      return;
    }
    std::size_t at = pos_;
    std::string_view value = GetBaseValue();
    if (value.empty()) MissingValue(key, at);
    dictionary.Set(std::string(key), TypeBaseValue(value, at));
  }

  // How many items the "[" at pos_ holds up to its "]" on this line, to
  // size the dictionary or list once. A guess is harmless: it only sizes.
  std::size_t CountItems() const {
    int depth = 0;
    // Commas separate items, so the count starts at one. Just those at depth 1 count:
    // "[#a:1,#b:[2,3]]" gives 2, as the comma of the inner list is at depth 2.
    std::size_t items = 1;
    for (std::size_t at = pos_; at < n_; ++at) {
      const char c = text_[at];
      if (c == '\n' || c == '\r') break;
      if (c == '[') ++depth;
      else if (c == ']' && --depth == 0) break;
      else if (c == ',' && depth == 1) ++items;
    }
    return items;
  }

  void ParseDictionary(DataDictionary& dictionary, std::string_view key, int depth) {
    const std::size_t count = CountItems();
    ++pos_;  // "["
    DicEntryPtr entry = Make<DicEntry>(Make<DataDictionary>());
    // The reference stays valid after entry is moved, because moving the pointer leaves the object
    // it points to in place. The entry is stored before its items are read, so when an item fails
    // the dictionary already holds the part read so far.
    DataDictionary& items = entry->d();
    items.Reserve(count);
    dictionary.Set(std::string(key), std::move(entry));
    while (true) {
      SkipWhiteSpace();
      // Each round needs a "#", so a comma right before the closing bracket is an error.
      ReadString("#");
      std::string_view itemKey = GetKey(':');
      SkipWhiteSpace();
      ReadString(":");
      SkipWhiteSpace();
      ParseValue(items, itemKey, depth + 1);
      SkipWhiteSpace();
      if (pos_ < n_ && text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      break;
    }
    SkipWhiteSpace();
    // Blanks are skipped but line breaks are not, so a dictionary has to close on the line where
    // it opens.
    ReadString("]");
  }

  void ParseList(DataDictionary& dictionary, std::string_view key) {
    const std::size_t count = CountItems();
    ++pos_;  // "["
    DicEntryPtr entry = Make<DicEntry>(Make<DataList>());
    DataList& list = entry->l();
    dictionary.Set(std::string(key), std::move(entry));
    SkipWhiteSpace();
    // An empty list is accepted. It is handled before the loop because the loop demands a value in
    // each round.
    if (pos_ < n_ && text_[pos_] == ']') {
      ReadString("]");
      return;
    }
    list.reserve(count);
    while (true) {
      SkipWhiteSpace();
      std::size_t at = pos_;
      if (pos_ < n_ && text_[pos_] == '[') {
        Fail("A list element on line " + LineOf(at) +
                 " is a list or a dictionary; list elements are base values only",
             at);
      }
      std::string_view value = GetBaseValue();
      // Catches a comma with no value before or after it, as in "[1,,2]" or "[1,]".
      if (value.empty()) Fail("Empty list element on line " + LineOf(at), at);
      list.push_back(TypeBaseValue(value, at));
      SkipWhiteSpace();
      if (pos_ < n_ && text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      break;
    }
    SkipWhiteSpace();
    ReadString("]");
  }

  // pParseLine
  void ParseLine() {
    SkipWhiteSpace();
    if (pos_ >= n_) return;  // blanks up to the end of the text
    char c = text_[pos_];
    if (IsLineBreak(c) || TestForString("//", pos_)) {
      SkipUntilNewLine();
      return;
    }
    if (!set_) {
      // The name ends at the first underscore and "_Begin" must follow at once, so a set name
      // can't contain an underscore itself.
      if (TestForStringWithinLine("_Begin")) {
        std::string_view name = GetIdentifier('_');
        ReadString("_Begin");
        DicEntryPtr entry = Make<DicEntry>(Make<DataDictionary>());
        // set_ shares the dictionary with the entry that is about to move into top_, so later
        // lines fill the stored set directly.
        set_ = entry->dShared();
        setName_ = name;
        top_.Set(std::string(name), std::move(entry));
      } else {
        SkipWhiteSpace();
        if (n_ - pos_ == 1) {  // a stray last character without a line break
          pos_ = n_;
          return;
        }
        std::string_view key = GetKey(kNoStop);
        SkipWhiteSpace();
        ParseValue(top_, key, 0);
      }
    } else {
      // The first test must come first: it proves that the name fits into the remaining text,
      // which keeps the second position within it. Just the open set's own name closes it.
      // "_Begin" is not looked for in here, so sets do not nest.
      if (TestForString(setName_, pos_) && TestForString("_End", pos_ + setName_.size())) {
        pos_ += setName_.size() + 4;
        set_.reset();
        setName_ = {};
      } else {
        std::string_view key = GetKey(kNoStop);
        SkipWhiteSpace();
        ParseValue(*set_, key, 0);
      }
    }
    // Whatever follows the value or the set mark, such as a comment, is passed over unread.
    SkipUntilNewLine();
  }

  std::string_view text_;
  std::size_t n_;
  std::size_t pos_ = 0;
  DataDictionary& top_;
  std::shared_ptr<DataDictionary> set_;
  std::string_view setName_;
  EntryArena arena_;
};

// Writes entries in the notation Reader takes, each on a single line without blanks around the
// marks. It holds a reference to the caller's string, which must outlive it.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  // pSaveProp
  void SaveProp(const DicEntry& entry, int depth) {
    // Entries are shared pointers, so a dictionary can contain itself. The limit turns that
    // endless recursion into an error.
    if (depth > kMaxNesting) {
      throw DataError(
          "TextLoader::saveText, values nested more than " + std::to_string(kMaxNesting) +
          " deep (does a dictionary or list hold itself?)");
    }
    switch (entry.type) {
      case EntryType::DICT: SaveDict(entry.d(), depth); break;
      case EntryType::LIST: SaveList(entry.l(), depth); break;
      default: SaveBaseProp(entry); break;
    }
  }

 private:
  // pSaveBaseProp
  void SaveBaseProp(const DicEntry& entry) {
    switch (entry.type) {
      case EntryType::BOOL: out_ += entry.b() ? "true" : "false"; break;
      case EntryType::INT: out_ += std::to_string(entry.i()); break;
      case EntryType::FLOAT: out_ += TextLoader::FloatText(entry.f()); break;
      case EntryType::STRING: out_ += entry.s(); break;
      default: throw DataError("TextLoader::saveText, an entry of no known type cannot be written");
    }
  }

  // pSaveDict
  void SaveDict(const DataDictionary& dictionary, int depth) {
    if (dictionary.empty()) {
      // "[]" would be read back as an empty list, since a dictionary is recognised by the "#" of
      // its first item.
      throw DataError("Attempted to write an empty dictionary, this is currently not possible.");
    }
    out_ += '[';
    bool first = true;
    for (const auto& [key, value] : dictionary) {
      if (!first) out_ += ',';
      first = false;
      out_ += '#';
      out_ += key;
      out_ += ':';
      SaveProp(*value, depth + 1);
    }
    out_ += ']';
  }

  // pSaveList
  void SaveList(const DataList& list, int depth) {
    out_ += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out_ += ',';
      SaveProp(*list[i], depth + 1);
    }
    out_ += ']';
  }

  std::string& out_;
};

}  // namespace

TextLoader::TextLoader() {
  throw DataError(
      "There's no need to create an instance of this class. Use TextLoader.loadText instead.");
}

// Entries go straight into target as they are read, so after an error it keeps what the earlier
// lines stored.
void TextLoader::LoadText(std::string_view text, DataDictionary& target) {
  Reader reader(text, target);
  reader.Run();
}

std::string TextLoader::SaveText(const DataDictionary& dictionary) {
  return SaveText(dictionary, nullptr);
}

std::string TextLoader::SaveText(const DataDictionary& dictionary,
                                 const std::vector<std::string>& saveList) {
  return SaveText(dictionary, &saveList);
}

std::string TextLoader::SaveText(const DataDictionary& dictionary,
                                 const std::vector<std::string>* saveList) {
  // Declared outside the branch because saveList may point to it until the end of the loop below.
  std::vector<std::string> ownList;
  if (!saveList) {
    const DicEntry* entry = dictionary.Find("SaveList");
    if (!entry) throw DataError("TextLoader::saveText, no save list was given or found");
    for (const DicEntryPtr& name : entry->l()) ownList.push_back(name->s());
    saveList = &ownList;
  }
  std::string out;
  Writer writer(out);
  // The save list sets the order of the lines. A name without an entry is logged and skipped, and
  // the rest are still written.
  for (const std::string& name : *saveList) {
    const DicEntry* entry = dictionary.Find(name);
    if (!entry) {
      Log::Error("TextLoader::saveText, property " + name +
                 " was not found in given dictionary! Saving of this property is skipped.");
      continue;
    }
    out += name;
    out += ' ';
    writer.SaveProp(*entry, 0);
    out += "\r\n";
  }
  return out;
}

std::string TextLoader::ValueText(const DicEntry& entry) {
  std::string out;
  Writer writer(out);
  writer.SaveProp(entry, 0);
  return out;
}

std::string TextLoader::FloatText(float value) {
  char buffer[64];
  // Seven significant digits in the shorter of fixed and exponent form, without padding zeros:
  // 0.1f gives "0.1" and 1e10f gives "1e+10".
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  std::string text(buffer, result.ptr);
  // Tested after the conversion so that the message can show the text, such as "inf" or "nan".
  if (!std::isfinite(value)) {
    throw DataError("TextLoader::saveText, the float " + text +
                    " is not a finite number and cannot be written");
  }
  // A whole number would be read back as an INT, so 2.0f is written as "2.0". Text with an
  // exponent is already recognised as a FLOAT.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

}  // namespace gorvak
