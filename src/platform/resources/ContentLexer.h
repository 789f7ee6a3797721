#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvak {

// The pieces of a template or scene file.
//   Word     a run of anything but spaces and  { } [ ] = , ; "
//   Text     a "quoted text" with \" \\ \n escapes
//   End      the end of a line or a ";" (ends a setting)
//   Eof      the end of the file
// "//" where a piece would start begins a comment to the end of the line.
enum class TokenKind { Word, Text, OpenBrace, CloseBrace, OpenBracket, CloseBracket, Equals, Comma, End, Eof };

struct Token {
  TokenKind kind;
  std::string text;  // the word or the text without quotes and escapes
  int line;
  int column;
};

// How a file names a kind of piece in messages ("'{'", "the end of the line").
std::string DescribeToken(const Token& token);

// Splits a whole file. Throws ContentError (naming `file`) on an unfinished
// text or a stray control character.
std::vector<Token> SplitContent(std::string_view text, const std::string& file);

}  // namespace gorvak
