/*
 * Splits content text into tokens, each with the line and byte column where it starts. One forward
 * pass looks at the current character and picks a branch: skip blanks and comments, read a quoted
 * text, take a single-character token, or read a word. Line breaks and semicolons both become End
 * tokens, so a parser sees one kind of statement end. The first mistake throws ContentError.
 */
#include "platform/resources/ContentLexer.h"

#include "platform/resources/ContentError.h"

namespace gorvak {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A slash is not listed, so a path such as Materials/Vehicles stays one word; only a double slash
// cuts a word, and ReadWord tests for that itself.
bool EndsWord(char c) {
  return IsSpace(c) || c == '\n' || c == '{' || c == '}' || c == '[' || c == ']' || c == '=' || c == ',' ||
         c == ';' || c == '"';
}

struct Single {
  char c;
  TokenKind kind;
};
constexpr Single kSingles[] = {{'{', TokenKind::OpenBrace},    {'}', TokenKind::CloseBrace},
                               {'[', TokenKind::OpenBracket},  {']', TokenKind::CloseBracket},
                               {'=', TokenKind::Equals},       {',', TokenKind::Comma},
                               {';', TokenKind::End},          {'\n', TokenKind::End}};

class Splitter {
 public:
  Splitter(std::string_view text, const std::string& file) : text_(text), file_(file) {}

  // For a = "b" the result is Word at column 1, Equals at 3, Text at 5, then End and Eof at 8.
  std::vector<Token> Run() {
    std::vector<Token> tokens;
    // Skipped without Advance, so the first visible character still counts as column 1.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // a byte order mark some editors write
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (IsSpace(c)) {
        Advance();
      } else if (text_.substr(pos_, 2) == "//") {
        while (pos_ < text_.size() && text_[pos_] != '\n') Advance();
      } else if (c == '"') {
        tokens.push_back(ReadText());
      } else if (const Single* single = FindSingle(c)) {
        // The token is stored before Advance, so a line break is placed on the line it ends.
        tokens.push_back(Token{single->kind, std::string(1, c), line_, column_});
        Advance();
      } else if (static_cast<unsigned char>(c) < 0x20) {
        Fail(line_, column_, "unexpected control character (code " + std::to_string(int(c)) + ")");
      } else {
        tokens.push_back(ReadWord());
      }
    }
    // Closes a last line that has no line break; after one that has, this is just an extra empty
    // End.
    tokens.push_back(Token{TokenKind::End, "", line_, column_});
    tokens.push_back(Token{TokenKind::Eof, "", line_, column_});
    return tokens;
  }

 private:
  static const Single* FindSingle(char c) {
    for (const Single& s : kSingles) {
      if (s.c == c) return &s;
    }
    return nullptr;
  }

  // Needs pos_ inside the text. All movement after the byte order mark goes through here, which
  // keeps line and column in step with pos_.
  void Advance() {
    if (text_[pos_] == '\n') {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
    ++pos_;
  }

  // Run has ruled out every other kind of character first, so at least one is taken and the main
  // loop moves on.
  Token ReadWord() {
    Token token{TokenKind::Word, "", line_, column_};
    while (pos_ < text_.size() && !EndsWord(text_[pos_]) && text_.substr(pos_, 2) != "//") {
      // Left for Run, which reports it at its own position. The cast keeps UTF-8 bytes above 0x7F
      // from counting as negative, and so as control characters.
      if (static_cast<unsigned char>(text_[pos_]) < 0x20) break;
      token.text += text_[pos_];
      Advance();
    }
    return token;
  }

  Token ReadText() {
    Token token{TokenKind::Text, "", line_, column_};
    Advance();  // the opening quote
    while (true) {
      if (pos_ >= text_.size() || text_[pos_] == '\n') {
        // Reported at the opening quote, since the place where the text ran out says little about
        // which quote was left open.
        Fail(token.line, token.column, "text without its closing quote");
      }
      const char c = text_[pos_];
      if (c == '"') {
        Advance();
        return token;
      }
      if (c == '\\') {
        // Remembers the backslash, so a bad escape is reported there and not one character later.
        const int line = line_, column = column_;
        Advance();
        // Text ending right after a backslash gives a zero here, which falls through to the escape
        // error.
        const char escaped = pos_ < text_.size() ? text_[pos_] : '\0';
        if (escaped == 'n') {
          token.text += '\n';
        } else if (escaped == '"' || escaped == '\\') {
          token.text += escaped;
        } else {
          Fail(line, column, "unknown escape in a text (use \\\", \\\\ or \\n)");
        }
        Advance();
        continue;
      }
      token.text += c;
      Advance();
    }
  }

  [[noreturn]] void Fail(int line, int column, const std::string& message) const {
    throw ContentError(file_, line, column, message);
  }

  std::string_view text_;
  // A reference, so the name must outlive the splitter; SplitContent uses the splitter within a
  // single expression.
  const std::string& file_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
};

}  // namespace

std::string DescribeToken(const Token& token) {
  switch (token.kind) {
    case TokenKind::Word: return "\"" + token.text + "\"";
    case TokenKind::Text: return "the text \"" + token.text + "\"";
    // An End made from a line break or from the end of the input reads as the end of the line;
    // only a semicolon is shown as itself.
    case TokenKind::End: return token.text == ";" ? "';'" : "the end of the line";
    case TokenKind::Eof: return "the end of the file";
    default: return "'" + token.text + "'";
  }
}

std::vector<Token> SplitContent(std::string_view text, const std::string& file) {
  return Splitter(text, file).Run();
}

}  // namespace gorvak
