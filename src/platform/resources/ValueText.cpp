/*
 * Converts the tokens of one setting's value into a FieldValue of the kind the caller asks for.
 * ReadValue gathers the tokens up to the end of the value, and Convert picks the rule for the
 * kind, with helpers for numbers, colours and lists. The helpers answer "not of this kind" with an
 * empty optional and do not throw; ReadValue alone turns that into a ContentError, so the message
 * is worded in one place.
 */
#include "platform/resources/ValueText.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/resources/ContentError.h"
#include "platform/text/WordLines.h"

namespace gorvak {

namespace {

using Parts = std::vector<const Token*>;

// Eof counts as an end too, which keeps the loop in ReadValue from running past the last token.
bool EndsValue(TokenKind kind) {
  return kind == TokenKind::End || kind == TokenKind::CloseBrace || kind == TokenKind::Eof;
}

// Puts the tokens back together for an error message, with a space between them except before a
// comma or "]" and after "[". The tokens of [a,b] come out as "[a, b]", quotes included, and no
// tokens at all as the bare word nothing.
std::string Written(const Parts& parts) {
  std::string text;
  for (const Token* t : parts) {
    if (!text.empty() && t->kind != TokenKind::Comma && t->kind != TokenKind::CloseBracket && text.back() != '[') {
      text += ' ';
    }
    text += t->kind == TokenKind::Text ? "\"" + t->text + "\"" : t->text;
  }
  return text.empty() ? "nothing" : "\"" + text + "\"";
}

// Numbers in these files may carry a "+" sign.
std::string_view Unsigned(const Token& token) {
  std::string_view text = token.text;
  if (text.starts_with('+')) text.remove_prefix(1);
  return text;
}

std::optional<float> Number(const Token& token) {
  // Quoted text is never a number: "5" in quotes is refused where a plain 5 is accepted.
  if (token.kind != TokenKind::Word) return std::nullopt;
  return ParseFiniteFloat(Unsigned(token));
}

std::optional<int> WholeNumber(const Token& token) {
  if (token.kind != TokenKind::Word) return std::nullopt;
  return ParseWholeNumber(Unsigned(token));
}

// Takes "#" and six or eight hex digits. Each step of two reads one channel: "#FF8000" gives 255,
// 128 and 0, so red 1, green about 0.502 and blue 0, and alpha keeps its starting value of 1.
std::optional<FieldValue> HexColour(const std::string& text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  glm::vec4 colour(1.0f);
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    int byte = 0;
    const char* begin = text.data() + 1 + i;
    const auto result = std::from_chars(begin, begin + 2, byte, 16);
    // The end pointer is checked as well because from_chars stops quietly at the first character
    // that is no digit: "1G" would otherwise pass as 1.
    if (result.ec != std::errc() || result.ptr != begin + 2) return std::nullopt;
    colour[static_cast<int>(i / 2)] = static_cast<float>(byte) / 255.0f;
  }
  return FieldValue::Colour(colour);
}

// A single word must be a hex colour; otherwise three or four numbers from 0 to 1 are wanted, and
// with three the alpha stays 1.
std::optional<FieldValue> ColourValue(const Parts& parts) {
  if (parts.size() == 1 && parts[0]->kind == TokenKind::Word) return HexColour(parts[0]->text);
  if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
  glm::vec4 colour(1.0f);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto n = Number(*parts[i]);
    if (!n || *n < 0.0f || *n > 1.0f) return std::nullopt;
    colour[static_cast<int>(i)] = *n;
  }
  return FieldValue::Colour(colour);
}

// Items and commas must take turns between the brackets, and wantItem says whose turn it is. For
// [a, b] it goes true, false, true, false and the list is accepted; [a b] fails at b, where a
// comma was due. An empty [] gives an empty list.
std::optional<FieldValue> ListValue(const Parts& parts) {
  if (parts.size() < 2 || parts.front()->kind != TokenKind::OpenBracket ||
      parts.back()->kind != TokenKind::CloseBracket) {
    return std::nullopt;
  }
  std::vector<std::string> items;
  bool wantItem = true;
  for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
    const Token& t = *parts[i];
    const bool isItem = t.kind == TokenKind::Word || t.kind == TokenKind::Text;
    if (wantItem != isItem) return std::nullopt;
    if (!isItem && t.kind != TokenKind::Comma) return std::nullopt;
    if (isItem) items.push_back(t.text);
    wantItem = !isItem;
  }
  if (wantItem && !items.empty()) return std::nullopt;  // a comma before "]"
  return FieldValue::List(std::move(items));
}

// Gives none when the number or type of the tokens does not suit the kind. Nothing is rounded or
// padded: a Vector3 needs exactly three numbers.
std::optional<FieldValue> Convert(ValueKind kind, const Parts& parts) {
  const bool single = parts.size() == 1;
  switch (kind) {
    case ValueKind::Bool:
      if (single && parts[0]->kind == TokenKind::Word && parts[0]->text == "true") return FieldValue::Bool(true);
      if (single && parts[0]->kind == TokenKind::Word && parts[0]->text == "false") return FieldValue::Bool(false);
      return std::nullopt;
    case ValueKind::Int:
      if (!single) return std::nullopt;
      if (const auto n = WholeNumber(*parts[0])) return FieldValue::Int(*n);
      return std::nullopt;
    case ValueKind::Float:
      if (!single) return std::nullopt;
      if (const auto n = Number(*parts[0])) return FieldValue::Float(*n);
      return std::nullopt;
    case ValueKind::String:
    // The name of an Enum is passed on as written; whether it is a known one is not checked here.
    case ValueKind::Enum:
      if (single && (parts[0]->kind == TokenKind::Word || parts[0]->kind == TokenKind::Text)) {
        return kind == ValueKind::Enum ? FieldValue::Enum(parts[0]->text) : FieldValue::String(parts[0]->text);
      }
      return std::nullopt;
    case ValueKind::Vector2: {
      if (parts.size() != 2) return std::nullopt;
      glm::vec2 v(0.0f);
      for (int i = 0; i < 2; ++i) {
        const auto n = Number(*parts[static_cast<std::size_t>(i)]);
        if (!n) return std::nullopt;
        v[i] = *n;
      }
      return FieldValue::Vector2(v);
    }
    case ValueKind::Vector3: {
      if (parts.size() != 3) return std::nullopt;
      glm::vec3 v(0.0f);
      for (int i = 0; i < 3; ++i) {
        const auto n = Number(*parts[static_cast<std::size_t>(i)]);
        if (!n) return std::nullopt;
        v[i] = *n;
      }
      return FieldValue::Vector3(v);
    }
    case ValueKind::Colour: return ColourValue(parts);
    case ValueKind::List: return ListValue(parts);
    // A reference to a scene object is the game's to set.
    case ValueKind::Object: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

FieldValue ReadValue(ValueKind kind, const std::vector<Token>& tokens, std::size_t& pos, const std::string& what,
                     const std::string& file) {
  // With nothing after the "=", this is the ending token itself, so the error still has a place to
  // point at.
  const Token& first = tokens[pos];
  Parts parts;
  while (!EndsValue(tokens[pos].kind)) parts.push_back(&tokens[pos++]);
  // By now pos is at the ending token, which the caller must deal with.
  if (auto value = Convert(kind, parts)) return *value;
  throw ContentError(file, first.line, first.column,
                     what + " wants " + ValueKindDescription(kind) + ", got " + Written(parts));
}

}  // namespace gorvak
