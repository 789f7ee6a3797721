// Reading data texts: a table of texts and what they read as, a
// table of texts that fail and how, and the few cases that need more.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataError.h"
#include "data/TextLoader.h"
#include "DataTestUtil.h"

namespace gorvak {
namespace {

using test::Describe;

// Feeds data texts to TextLoader::LoadText and checks the dictionary or the error that comes of
// it. Two tables carry the short cases: ReadTable compares a whole result through Describe, which
// turns a dictionary into one line of text, and ErrorTable compares the message, the position and
// what had been stored before the failure. A row is a test of its own. The tests after the tables
// cover what a row cannot express well: the lifetime of shared entries, repeated loads, the depth
// of nesting, positions in UTF-16 units and bytes that are not valid UTF-8.
std::string Read(const std::string& text) {
  DataDictionary dictionary;
  TextLoader::LoadText(text, dictionary);
  return Describe(dictionary);
}

struct ReadCase {
  // Becomes the end of the test's name, so it must be unique within its table and hold only
  // letters, digits and underscores.
  const char* name;
  // Line breaks are written out, since LF, CRLF and a missing last break are read by different
  // rules and have rows of their own.
  std::string text;
  // Written in the form Describe gives: entries in dictionary order, with the kind in capitals
  // before the value. Floats show up to nine digits, which tells any two of them apart, so 0.1
  // appears as 0.100000001.
  const char* expected;
};

// GoogleTest prints the parameter of a test through this operator, which it finds because it
// stands in the namespace of ReadCase. A failing row is thus shown by its name and not as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const ReadCase& c) { return os << c.name; }

class ReadTable : public testing::TestWithParam<ReadCase> {};

// Nothing here catches an error from LoadText, so a text that fails to read fails its row too.
TEST_P(ReadTable, ReadsAsExpected) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(Read(c.text), c.expected) << "text: " << c.text;
}

// A value has a kind only if the whole of it fits: 2147483648 is past 32 bits and becomes a FLOAT,
// and 1e lacks its exponent digits and stays a STRING. A comma or ] ends a value and the rest of
// the line is dropped, so 1,5 gives 1. A # directly after [ makes a dictionary; with a blank
// between them it is a list. A set is closed by any key that starts with its own name and _End, so
// S_Endless closes S, while T_End inside S is an ordinary entry.
const ReadCase kReadCases[] = {
    // Kinds of base values, in the typing order INT, FLOAT, BOOL, STRING.
    {"Int", "Cash 5\n", "{Cash: INT 5}"},
    {"IntSigned", "A -12\nB +7\nC 007\n", "{A: INT -12, B: INT 7, C: INT 7}"},
    {"IntLimits", "Max 2147483647\nMin -2147483648\n", "{Max: INT 2147483647, Min: INT -2147483648}"},
    {"IntBeyond32BitsIsFloat", "A 2147483648\nB -2147483649\nC 99999999999\n",
     "{A: FLOAT 2.14748365e+09, B: FLOAT -2.14748365e+09, C: FLOAT 9.9999998e+10}"},
    {"Float", "F 5.0\n", "{F: FLOAT 5}"},
    {"FloatExponent", "A 1e3\nB 1.5E-3\nC -2e+2\n", "{A: FLOAT 1000, B: FLOAT 0.00150000001, C: FLOAT -200}"},
    {"FloatDotForms", "A 5.\nB .5\nC -.25\nD +1.5\n", "{A: FLOAT 5, B: FLOAT 0.5, C: FLOAT -0.25, D: FLOAT 1.5}"},
    {"FloatRounding", "A 0.1\nB 3.4028235e38\n", "{A: FLOAT 0.100000001, B: FLOAT 3.40282347e+38}"},
    {"FloatUnderflowIsZero", "A 1e-50\nB -1e-60\n", "{A: FLOAT 0, B: FLOAT -0}"},
    {"NotFloats", "A inf\nB nan\nC Infinity\nD 0x10\nE 1e\nF .\nG -\nH 1.5f\nI 1_000\nJ e5\n",
     "{A: STRING \"inf\", B: STRING \"nan\", C: STRING \"Infinity\", D: STRING \"0x10\", "
     "E: STRING \"1e\", F: STRING \".\", G: STRING \"-\", H: STRING \"1.5f\", I: STRING \"1_000\", "
     "J: STRING \"e5\"}"},
    {"Bools", "A true\nB True\nC false\nD False\n",
     "{A: BOOL true, B: BOOL true, C: BOOL false, D: BOOL false}"},
    {"NotBools", "A TRUE\nB yes\nC 1true\n", "{A: STRING \"TRUE\", B: STRING \"yes\", C: STRING \"1true\"}"},
    {"StringKeepsInnerBlanks", "Name two  words\n", "{Name: STRING \"two  words\"}"},
    {"StringTrailingBlanksRemoved", "Name two words \t \n", "{Name: STRING \"two words\"}"},
    {"StringOddCharacters", "A #x:y=z?\n", "{A: STRING \"#x:y=z?\"}"},
    {"KeyOddCharacters", "a:b#[c 1\n", "{a:b#[c: INT 1}"},
    {"TabsAsBlanks", "\tA\t\t1\t\n", "{A: INT 1}"},
    {"CommentAfterValue", "A value  // comment\n", "{A: STRING \"value\"}"},
    {"DoubleSlashEndsString", "A a/b//c\n", "{A: STRING \"a/b\"}"},
    {"SingleSlashKept", "A a/b/c\n", "{A: STRING \"a/b/c\"}"},
    {"CommaEndsValue", "A 1,5\n", "{A: INT 1}"},
    {"BracketEndsValue", "A ab]cd\n", "{A: STRING \"ab\"}"},
    // Lines.
    {"CommentsAndBlankLines", "// head\n\n   // indented\n\t\nA 1\n   \n", "{A: INT 1}"},
    {"CrLf", "A 1\r\nB 2\r\n\r\n// c\r\nC 3\r\n", "{A: INT 1, B: INT 2, C: INT 3}"},
    {"LastLineWithoutBreak", "A 1\nB two words", "{A: INT 1, B: STRING \"two words\"}"},
    {"LastLineStrayCharacter", "A 1\nx", "{A: INT 1}"},
    {"LastLineBlanks", "A 1\n   ", "{A: INT 1}"},
    {"Empty", "", "{}"},
    {"OnlyBlanks", " \t ", "{}"},
    // Assignment order.
    {"KeyTwiceKeepsFirstPlace", "A 1\nB 2\nA 3\n", "{A: INT 3, B: INT 2}"},
    {"KeyTwiceNewKind", "A 1\nA [x]\n", "{A: LIST [STRING \"x\"]}"},
    // Lists.
    {"EmptyList", "A []\nB [   ]\n", "{A: LIST [], B: LIST []}"},
    {"List", "A [1, 2.5 ,a b ,true]\n",
     "{A: LIST [INT 1, FLOAT 2.5, STRING \"a b\", BOOL true]}"},
    {"ListBlankThenHashIsList", "A [ #a:1]\n", "{A: LIST [STRING \"#a:1\"]}"},
    {"TextAfterListIgnored", "A [1,2] and more [3]\n", "{A: LIST [INT 1, INT 2]}"},
    // Dictionaries.
    {"Dictionary", "D [#a:1,#b: two words,#c:[1,2]]\n",
     "{D: DICT {a: INT 1, b: STRING \"two words\", c: LIST [INT 1, INT 2]}}"},
    {"DictionaryBlanks", "D [#a : 1 , #b:\t2\t]\n", "{D: DICT {a: INT 1, b: INT 2}}"},
    {"DictionaryNested", "D [#a:[#b:[#c:x]],#d:[]]\n",
     "{D: DICT {a: DICT {b: DICT {c: STRING \"x\"}}, d: LIST []}}"},
    {"DictionaryKeyTwice", "D [#a:1,#b:2,#a:3]\n", "{D: DICT {a: INT 3, b: INT 2}}"},
    {"TextAfterDictionaryIgnored", "D [#a:1] rest\n", "{D: DICT {a: INT 1}}"},
    {"DictionaryItemKeyOddCharacters", "D [#a#b[c:1]\n", "{D: DICT {a#b[c: INT 1}}"},
    {"DictionaryWithBracketInAValue", "D [#a:x[y,#b:2,#c:[1,2],#d:4]\n",
     "{D: DICT {a: STRING \"x[y\", b: INT 2, c: LIST [INT 1, INT 2], d: INT 4}}"},
    {"ListWithBracketInAValue", "A [x[y,2,3]\n", "{A: LIST [STRING \"x[y\", INT 2, INT 3]}"},
    // Sets.
    {"Set", "S_Begin\n  A 1\n  B [x]\nS_End\nC 2\n",
     "{S: DICT {A: INT 1, B: LIST [STRING \"x\"]}, C: INT 2}"},
    {"SetHeaderRestIgnored", "S_Begin // the set\nA 1\nS_End trailing\n", "{S: DICT {A: INT 1}}"},
    {"SetHeaderAnyText", "S_Beginning\nA 1\nS_End\n", "{S: DICT {A: INT 1}}"},
    {"SetOpenedTwiceReplaced", "S_Begin\nA 1\nS_End\nB 2\nS_Begin\nC 3\nS_End\n",
     "{S: DICT {C: INT 3}, B: INT 2}"},
    {"SetReplacesEntry", "S 5\nS_Begin\nS_End\n", "{S: DICT {}}"},
    {"SetEndByKeyPrefix", "S_Begin\nA 1\nS_Endless 5\nB 2\n", "{S: DICT {A: INT 1}, B: INT 2}"},
    {"SetEndOfOtherSetIsEntry", "S_Begin\nT_End 1\nS_End\n", "{S: DICT {T_End: INT 1}}"},
    {"SetLeftOpenAtEnd", "S_Begin\nA 1\n", "{S: DICT {A: INT 1}}"},
    {"SetLastCharacterInsideSetIsRead", "S_Begin\nA 1\nS_End", "{S: DICT {A: INT 1}}"},
    {"BeginAfterCommentIsEntry", "A 5 // B_Begin\n", "{A: INT 5}"},
    {"BeginInValueIsHeader", "A_Begin 5\nA_End\n", "{A: DICT {}}"},
};

INSTANTIATE_TEST_SUITE_P(TextLoader, ReadTable,
                         testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Errors: the message, the line and column, and what was stored before.
struct ErrorCase {
  const char* name;
  std::string text;
  std::string message;
  int line;
  // The place where reading stopped, not where the entry began. For a bare Cash it is 5, just
  // after the four letters, and with three blanks behind the key it is 8.
  int column;
  // What the target holds after the failure. A list, dictionary or set is stored before its items
  // are read, so "D [#a:1,#b:]" leaves D with a in it.
  const char* partial;
};

std::ostream& operator<<(std::ostream& os, const ErrorCase& c) { return os << c.name; }

class ErrorTable : public testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorTable, FailsAsExpected) {
  const ErrorCase& c = GetParam();
  // Declared outside the try block so that the handler can still compare what was stored before
  // the error.
  DataDictionary dictionary;
  try {
    TextLoader::LoadText(c.text, dictionary);
    // Reached only when nothing was thrown; without it a text that reads well would pass
    // unnoticed.
    ADD_FAILURE() << "no error for: " << c.text << "\nread: " << Describe(dictionary);
  } catch (const DataFormatError& error) {
    EXPECT_EQ(std::string(error.what()), c.message);
    EXPECT_EQ(error.line(), c.line);
    EXPECT_EQ(error.column(), c.column);
    EXPECT_EQ(Describe(dictionary), c.partial);
  }
}

// The excerpt in a "Did not read" message holds up to ten characters before the position and ten
// from it on. For the long key the position is the 1 at column 34: rstuvwxyz and the blank are the
// ten before it, and little text follows. For Foo Bar_Begin the position is the blank at column 4:
// Foo stands before it, and the blank with Bar_Begin makes up the ten after, so the line break is
// left out.
const ErrorCase kErrorCases[] = {
    // A key ends at a line break: never a key that swallows the next line.
    {"KeyAtLineEndCrLf", "Cash\r\nMission 1\r\n", "Missing value for key Cash on line 1", 1, 5, "{}"},
    {"KeyAtLineEndLf", "A 1\nCash\nMission 1\n", "Missing value for key Cash on line 2", 2, 5, "{A: INT 1}"},
    {"KeyAtEndOfText", "A 1\nCash", "Missing value for key Cash on line 2", 2, 5, "{A: INT 1}"},
    {"KeyThenBlanksAtLineEnd", "Cash   \r\nB 1\r\n", "Missing value for key Cash on line 1", 1, 8, "{}"},
    {"KeyThenComment", "Cash // none\n", "Missing value for key Cash on line 1", 1, 6, "{}"},
    {"KeyThenComma", "Cash ,5\n", "Missing value for key Cash on line 1", 1, 6, "{}"},
    {"KeyInSetAtLineEnd", "S_Begin\nA\nB 1\nS_End\n", "Missing value for key A on line 2", 2, 2,
     "{S: DICT {}}"},
    {"NestedSetHeader", "S_Begin\nT_Begin\nS_End\n", "Missing value for key T_Begin on line 2", 2, 8,
     "{S: DICT {}}"},
    {"ItemKeyAtLineEnd", "D [#a\n:1]\n", "Missing value for key a on line 1", 1, 6, "{D: DICT {}}"},
    {"ItemKeyAtEndOfText", "D [#abc", "Missing value for key abc on line 1", 1, 8, "{D: DICT {}}"},
    {"ItemValueEmpty", "D [#a:1,#b:]\n", "Missing value for key b on line 1", 1, 12, "{D: DICT {a: INT 1}}"},
    // A CR not followed by LF, on every line.
    {"CrAfterValue", "A 1\rB 2\n", "No Line Feed (/n) after a Carriage Return (/r)", 1, 4, "{A: INT 1}"},
    {"CrOnBlankLine", "A 1\n\rB 2\n", "No Line Feed (/n) after a Carriage Return (/r)", 2, 1, "{A: INT 1}"},
    {"CrAfterComment", "// c\rA 1\n", "No Line Feed (/n) after a Carriage Return (/r)", 1, 5, "{}"},
    {"CrAfterSetHeader", "S_Begin\rA 1\n", "No Line Feed (/n) after a Carriage Return (/r)", 1, 8,
     "{S: DICT {}}"},
    {"CrAtEndOfText", "A 1\r", "No Line Feed (/n) after a Carriage Return (/r)", 1, 4, "{A: INT 1}"},
    {"CrAfterList", "A [1]\rB 2\n", "No Line Feed (/n) after a Carriage Return (/r)", 1, 6,
     "{A: LIST [INT 1]}"},
    // Expected texts not found.
    {"ListNotClosed", "A [1,2\nB 3\n", "Did not read ] in the following A [1,2\nB 3\n", 1, 7,
     "{A: LIST [INT 1, INT 2]}"},
    {"DictionaryNotClosed", "D [#a:1 x\n", "Did not read ] in the following D [#a:1 x\n", 1, 10,
     "{D: DICT {a: STRING \"1 x\"}}"},
    {"CommentInsideList", "A [1,x//y]\n", "Did not read ] in the following A [1,x//y]\n", 1, 8,
     "{A: LIST [INT 1, STRING \"x\"]}"},
    {"DictionaryItemWithoutHash", "X [#a:1,b:2]\n", "Did not read # in the following X [#a:1,b:2]\n",
     1, 9, "{X: DICT {a: INT 1}}"},
    {"DictionaryTrailingComma", "X [#a:1,]\n", "Did not read # in the following X [#a:1,]\n", 1, 9,
     "{X: DICT {a: INT 1}}"},
    {"DictionaryWithoutColon", "X [#a 1]\n", "Did not read : in the following X [#a 1]\n", 1, 7,
     "{X: DICT {}}"},
    {"SetNameThenBlank", "Foo Bar_Begin\n", "Did not read _Begin in the following Foo Bar_Begin", 1, 4, "{}"},
    {"ExcerptIsTwentyCharacters", "Key [#abcdefghijklmnopqrstuvwxyz 1]\n",
     "Did not read : in the following rstuvwxyz 1]\n", 1, 34, "{Key: DICT {}}"},
    // Empty keys.
    {"EmptyKey", "A 1\n,x 1\n", "Failed to read identifier at character 4, found ','", 2, 1, "{A: INT 1}"},
    {"EmptySetName", "_Begin\n", "Failed to read identifier at character 0, found '_'", 1, 1, "{}"},
    {"EmptyItemKey", "D [#:1]\n", "Failed to read identifier at character 4, found ':'", 1, 5, "{D: DICT {}}"},
    {"EmptyKeyInSet", "S_Begin\n,\n", "Failed to read identifier at character 8, found ','", 2, 1,
     "{S: DICT {}}"},
    // Empty values and nesting that the format has no room for.
    {"EmptyListElement", "A [1,,2]\n", "Empty list element on line 1", 1, 6, "{A: LIST [INT 1]}"},
    {"ListTrailingComma", "A [1,]\n", "Empty list element on line 1", 1, 6, "{A: LIST [INT 1]}"},
    {"ListOpenAtLineEnd", "A [\nB 1\n", "Empty list element on line 1", 1, 4, "{A: LIST []}"},
    {"ListInList", "A [1,[2]]\n",
     "A list element on line 1 is a list or a dictionary; list elements are base values only", 1, 6,
     "{A: LIST [INT 1]}"},
    {"DictionaryInList", "A [[#a:1]]\n",
     "A list element on line 1 is a list or a dictionary; list elements are base values only", 1, 4,
     "{A: LIST []}"},
    {"FloatTooLarge", "A 1\nB 3.5e38\n", "The number 3.5e38 on line 2 is too large for a 32-bit float", 2, 3,
     "{A: INT 1}"},
    {"FloatTooLargeDigits", "B -1000000000000000000000000000000000000000\n",
     "The number -1000000000000000000000000000000000000000 on line 1 is too large for a 32-bit float", 1,
     3, "{}"},
    {"SetNameBeforeComma", "S,x_Begin\n", "Did not read _Begin in the following S,x_Begin\n", 1, 2, "{}"},
};

INSTANTIATE_TEST_SUITE_P(TextLoader, ErrorTable, testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Records past the size searched in order get an index; entries read from
// one text share its memory and must outlive the dictionary they came in.
TEST(TextLoaderRead, BigRecordsAndListsReadWholeAndOutliveTheirDictionary) {
  std::string text = "R [";
  // Gives #k0:0,#k1:1 and so on. The first item goes without a comma, since a comma must stand
  // between items.
  for (int i = 0; i < 40; ++i) text += (i ? ",#k" : "#k") + std::to_string(i) + ":" + std::to_string(i);
  // k7 comes a second time and replaces the first, and names is a new key, so the record ends with
  // 41 entries and not 42.
  text += ",#k7:again,#names:[";
  for (int i = 0; i < 30; ++i) text += (i ? ",n" : "n") + std::to_string(i);
  text += "]]\n";
  // Declared outside the inner block: these two pointers are what still holds the entries once the
  // dictionary is gone.
  DicEntryPtr record;
  DicEntryPtr names;
  {
    DataDictionary dictionary;
    TextLoader::LoadText(text, dictionary);
    record = dictionary.FindShared("R");
    // Has to stop the test on failure, because the next line reads through the pointer.
    ASSERT_TRUE(record);
    names = record->d().FindShared("names");
  }
  // A reference into the entry, valid only as long as record holds it.
  const DataDictionary& items = record->d();
  ASSERT_EQ(items.size(), 41u);
  for (int i = 0; i < 40; ++i) {
    const std::string key = "k" + std::to_string(i);
    SCOPED_TRACE(key);
    ASSERT_TRUE(items.Contains(key));
    EXPECT_EQ(items.IndexOf(key), i) << "a key read again keeps its first place";
    // The value is the later one, although the key kept index 7 from its first reading.
    if (i == 7) EXPECT_EQ(items.At(key).s(), "again");
    else EXPECT_EQ(items.At(key).i(), i);
  }
  ASSERT_TRUE(names);
  ASSERT_EQ(names->l().size(), 30u);
  EXPECT_EQ(names->l().back()->s(), "n29");
}

// A big text fills its entries from big blocks cut in segments: rows kept
// from the first, a middle and the last block outlive everything else read.
TEST(TextLoaderRead, RowsOfABigTextOutliveTheRestOfIt) {
  // Gives a text of about 1.29 million bytes, more than twice the 512 KiB asked for below.
  constexpr int kRows = 40000;
  std::string text;
  for (int i = 0; i < kRows; ++i) {
    text += "Row" + std::to_string(i) + " [#a:" + std::to_string(i) + ",#b:name" + std::to_string(i) + "]\n";
  }
  // Guards the premise of the test: with fewer or shorter rows the text might no longer be big
  // enough to spread over several blocks.
  ASSERT_GT(text.size(), 512u * 1024u);
  // Rows 0, 1, 20000 and 39999. The vector of pointers is filled in this same order, so one index
  // serves both in the checks below.
  const int kept[] = {0, 1, kRows / 2, kRows - 1};
  std::vector<DicEntryPtr> rows;
  {
    DataDictionary dictionary;
    TextLoader::LoadText(text, dictionary);
    ASSERT_EQ(dictionary.size(), static_cast<std::size_t>(kRows));
    for (const int i : kept) rows.push_back(dictionary.FindShared("Row" + std::to_string(i)));
  }
  for (std::size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(kept[k]);
    ASSERT_TRUE(rows[k]);
    EXPECT_EQ(rows[k]->d().At("a").i(), kept[k]);
    EXPECT_EQ(rows[k]->d().At("b").s(), "name" + std::to_string(kept[k]));
  }
}

TEST(TextLoaderRead, ErrorsAreDataErrors) {
  DataDictionary dictionary;
  // A key without a value raises a DataFormatError, as the table shows. Code that catches the
  // general DataError must receive it as well.
  EXPECT_THROW(TextLoader::LoadText("A\n", dictionary), DataError);
}

TEST(TextLoaderRead, TargetIsNotCleared) {
  DataDictionary dictionary;
  TextLoader::LoadText("A 1\nB 2\n", dictionary);
  // The second text is merged into the first: A takes a new value and kind in its old place, and C
  // goes to the end.
  TextLoader::LoadText("C 3\nA x\n", dictionary);
  EXPECT_EQ(Describe(dictionary), "{A: STRING \"x\", B: INT 2, C: INT 3}");
}

TEST(TextLoaderRead, LoadAfterFailedLoadStartsClean) {
  DataDictionary first;
  // Fails on the key without a value while the set S is open. If that state outlived the call, the
  // next load would put its entry into a set.
  EXPECT_THROW(TextLoader::LoadText("S_Begin\nA\n", first), DataFormatError);
  DataDictionary second;
  TextLoader::LoadText("A 1\n", second);  // no set left open from the failed load
  EXPECT_EQ(Describe(second), "{A: INT 1}");
}

TEST(TextLoaderRead, NestingIsLimitedNotACrash) {
  std::string text = "D ";
  // None of these levels is closed, so the depth has to be refused on the way in. A reader that
  // calls itself for each level would otherwise run out of stack on a text like this.
  for (int i = 0; i < 100000; ++i) text += "[#a:";
  text += "1\n";
  DataDictionary dictionary;
  try {
    TextLoader::LoadText(text, dictionary);
    ADD_FAILURE() << "no error";
  } catch (const DataFormatError& error) {
    EXPECT_EQ(std::string(error.what()), "Values nested more than 64 deep on line 1");
    EXPECT_EQ(error.line(), 1);
  }
}

// The other side of the limit: exactly 64 levels still read, so the check for depth must not
// refuse the last permitted one.
TEST(TextLoaderRead, NestingUpToTheLimitReads) {
  std::string text = "D ";
  for (int i = 0; i < 64; ++i) text += "[#a:";
  text += "1";
  for (int i = 0; i < 64; ++i) text += "]";
  DataDictionary dictionary;
  TextLoader::LoadText(text, dictionary);
  const DicEntry* entry = &dictionary["D"];
  // Steps down one level at a time: 64 lookups lead from the outer dictionary to the number in the
  // innermost one.
  for (int i = 0; i < 64; ++i) entry = &entry->d()["a"];
  EXPECT_EQ(entry->i(), 1);
}

TEST(TextLoaderRead, Utf8TextAndPositionsInUtf16Units) {
  // "é" is two bytes and one UTF-16 unit; "😀" is four bytes and two units.
  std::string text = "Name héllo 😀 wörld\nK\xC3\xA9y\n";
  DataDictionary dictionary;
  try {
    TextLoader::LoadText(text, dictionary);
    ADD_FAILURE();
  } catch (const DataFormatError& error) {
    // The escape \xA9 ends before the y because y is no hex digit. A letter from a to f in its
    // place would be drawn into the escape.
    EXPECT_EQ(std::string(error.what()), "Missing value for key K\xC3\xA9y on line 2");
    EXPECT_EQ(error.line(), 2);
    // K, é and y are three units, so the value is missed at column 4. Counted in bytes, the column
    // would be 5.
    EXPECT_EQ(error.column(), 4);
  }
  // The line before the failing one stays in the dictionary, with its multi-byte characters
  // unchanged.
  EXPECT_EQ(dictionary["Name"].s(), "héllo 😀 wörld");
}

TEST(TextLoaderRead, ExcerptNeverSplitsACharacter) {
  // Ten UTF-16 units before the position: "😀" takes two, so a character
  // that would straddle the limit is left out, never cut.
  std::string text = "D [#a😀😀😀😀😀😀 1]\n";
  DataDictionary dictionary;
  try {
    TextLoader::LoadText(text, dictionary);
    ADD_FAILURE();
  } catch (const DataFormatError& error) {
    // The position is on the "1" after the blank that follows the key; of
    // the blank and six emoji before it (13 units) the excerpt takes the
    // blank and four emoji (9 units), since a fifth would make 11.
    EXPECT_EQ(std::string(error.what()), "Did not read : in the following 😀😀😀😀 1]\n");
    // Columns count from 1. Before the position lie five units for "D [#a", twelve for the six
    // emoji and one for the blank, which gives 19.
    EXPECT_EQ(error.column(), 1 + 5 + 12 + 1);
  }
}

TEST(TextLoaderRead, ExcerptWithInvalidUtf8) {
  std::string text = "D [#a\xff\xfe\x80 1]\n";
  DataDictionary dictionary;
  try {
    TextLoader::LoadText(text, dictionary);
    ADD_FAILURE();
  } catch (const DataFormatError& error) {
    // The position is nine units in, fewer than the ten an excerpt may go back, so the excerpt is
    // the whole text. The stray bytes must come through as they are, neither dropped nor replaced.
    EXPECT_EQ(std::string(error.what()), "Did not read : in the following " + text);
    EXPECT_EQ(error.column(), 10);  // each stray byte counts as one unit
  }
}

TEST(TextLoaderRead, NulBytesAreOrdinaryCharacters) {
  // The length is given because a string made from a plain literal would end at the NUL. The 10
  // counts the NUL and both line breaks.
  std::string text("A x\0y\nB 1\n", 10);
  DataDictionary dictionary;
  TextLoader::LoadText(text, dictionary);
  EXPECT_EQ(dictionary["A"].s(), std::string("x\0y", 3));
  EXPECT_EQ(dictionary["B"].i(), 1);
}

TEST(TextLoaderRead, LargeDictionaryKeepsOrderAndFindsKeys) {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "Key" + std::to_string(i) + " " + std::to_string(i) + "\r\n";
  // The key exists already, so the size stays 2000 and Key5 keeps its position; only its value and
  // kind change.
  text += "Key5 five\r\n";
  DataDictionary dictionary;
  TextLoader::LoadText(text, dictionary);
  ASSERT_EQ(dictionary.size(), 2000u);
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(dictionary.ItemAt(i).first, "Key" + std::to_string(i));
  }
  EXPECT_EQ(dictionary["Key5"].s(), "five");
  EXPECT_EQ(dictionary["Key1999"].i(), 1999);
}

}  // namespace
}  // namespace gorvak
