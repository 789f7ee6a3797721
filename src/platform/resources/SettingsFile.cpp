/*
 * Turns "key = value" text into calls of the rows' apply functions. ReadSettingsFile splits the
 * text into tokens, finds the row for each key, has ReadValue convert what follows the "=" to the
 * row's kind, and hands over the result. Settings are applied as they are read, so a mistake
 * further down throws after earlier ones have taken effect.
 */
#include "platform/resources/SettingsFile.h"

#include <set>

#include "platform/resources/ContentError.h"
#include "platform/resources/ContentLexer.h"
#include "platform/resources/ValueText.h"

namespace gorvak {

namespace {

std::string Keys(const std::vector<SettingRow>& rows) {
  std::string keys;
  for (const SettingRow& row : rows) keys += (keys.empty() ? "" : ", ") + std::string(row.key);
  return keys;
}

const SettingRow* FindRow(const std::vector<SettingRow>& rows, const Token& key) {
  // A quoted key is not a Word, so it matches no row even when its letters do.
  if (key.kind != TokenKind::Word) return nullptr;
  for (const SettingRow& row : rows) {
    if (key.text == row.key) return &row;
  }
  return nullptr;
}

}  // namespace

void ReadSettingsFile(std::string_view text, const std::string& file, const std::vector<SettingRow>& rows) {
  const std::vector<Token> tokens = SplitContent(text, file);
  std::set<std::string> seen;
  std::size_t pos = 0;
  while (tokens[pos].kind != TokenKind::Eof) {
    const Token& key = tokens[pos];
    if (key.kind == TokenKind::End) {
      ++pos;
      continue;
    }
    const SettingRow* row = FindRow(rows, key);
    if (!row) {
      throw ContentError(file, key.line, key.column, "expected one of " + Keys(rows) + ", found " + DescribeToken(key));
    }
    if (!seen.insert(key.text).second) {
      throw ContentError(file, key.line, key.column, key.text + " is set twice");
    }
    // The key is a Word, not the closing Eof, so there is still a token after it to look at.
    const Token& equals = tokens[pos + 1];
    if (equals.kind != TokenKind::Equals) {
      throw ContentError(file, equals.line, equals.column,
                         "expected '=' after " + key.text + ", found " + DescribeToken(equals));
    }
    pos += 2;
    const Token& valueStart = tokens[pos];
    const FieldValue value = ReadValue(row->kind, tokens, pos, key.text, file);
    // ReadValue leaves a "}" to its caller, and here there is no open block for it to close.
    if (tokens[pos].kind == TokenKind::CloseBrace) {
      throw ContentError(file, tokens[pos].line, tokens[pos].column, "unexpected '}'");
    }
    try {
      row->apply(value);
    } catch (const FieldError& e) {
      throw ContentError(file, valueStart.line, valueStart.column, key.text + ": " + e.what());
    }
  }
}

}  // namespace gorvak
