// Writing data texts and reading them back.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "data/DataError.h"
#include "data/TextLoader.h"
#include "platform/core/Log.h"
#include "DataTestUtil.h"

namespace gorvak {
namespace {

using test::Describe;

// Writes dictionaries with TextLoader::SaveText and checks the text, the log or the error; several
// tests also read the text back with LoadText. Entry and List build the values by hand, and the
// kind of an entry follows from the C++ type it is made from. A list of names decides what is
// written and in which order: it is passed to SaveText or, without one, taken from the
// dictionary's own SaveList entry. Reading back shows which kinds survive the trip and which
// change.
DicEntryPtr Entry(auto value) { return std::make_shared<DicEntry>(value); }

// Fills an empty list entry by moving the vector in. The items are shared pointers, so the list
// refers to the very entries the caller made.
DicEntryPtr List(std::vector<DicEntryPtr> items) {
  auto entry = DicEntry::NewList();
  entry->l() = std::move(items);
  return entry;
}

struct FloatCase {
  float value;
  // At most seven significant digits, with .0 added to a plain whole number, since 1 without it
  // would be read back as an INT.
  const char* text;
};

class FloatTable : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatTable, WritesAndReadsBackAsFloat) {
  const FloatCase& c = GetParam();
  EXPECT_EQ(TextLoader::FloatText(c.value), c.text);
  DataDictionary read;
  TextLoader::LoadText(std::string("F ") + c.text + "\r\n", read);
  // Compares the kind and not the value, because seven digits can lose the end of a number:
  // 12345678 is written as 1.234568e+07, which reads as 12345680.
  EXPECT_EQ(read["F"].type, EntryType::FLOAT);
}

// Several values sit where the notation changes. 1234567 still fits in seven digits, while
// 12345678 does not and gets an exponent; 0.0001 is written plainly, 0.00001 as 1e-05. The largest
// float is rounded down to 3.402823e+38, so it can be read again without being too large.
INSTANTIATE_TEST_SUITE_P(TextLoader, FloatTable,
                         testing::Values(FloatCase{1.0f, "1.0"}, FloatCase{2.5f, "2.5"},
                                         FloatCase{0.0f, "0.0"}, FloatCase{-0.0f, "-0.0"},
                                         FloatCase{-3.0f, "-3.0"}, FloatCase{0.1f, "0.1"},
                                         FloatCase{1.0f / 3.0f, "0.3333333"},
                                         FloatCase{1234567.0f, "1234567.0"},
                                         FloatCase{12345678.0f, "1.234568e+07"},
                                         FloatCase{1e20f, "1e+20"}, FloatCase{0.0001f, "0.0001"},
                                         FloatCase{1e-5f, "1e-05"},
                                         FloatCase{3.4028235e38f, "3.402823e+38"}));

TEST(TextLoaderWrite, EveryKindOnItsOwnLine) {
  DataDictionary dictionary;
  dictionary.Set("B", Entry(true));
  dictionary.Set("I", Entry(-42));
  dictionary.Set("F", Entry(1.0f));
  dictionary.Set("S", Entry("two words"));
  dictionary.Set("L", List({Entry(1), Entry(2.5f), Entry("x"), Entry(false)}));
  dictionary.Set("E", DicEntry::NewList());
  auto dict = DicEntry::NewDict();
  dict->d().Set("a", Entry(1));
  dict->d().Set("b", List({Entry("c")}));
  auto inner = DicEntry::NewDict();
  inner->d().Set("z", Entry(0.5f));
  dict->d().Set("n", inner);
  dictionary.Set("D", dict);
  // The keys come in the order of the Set calls, and the expected text follows it.
  std::vector<std::string> all = dictionary.Keys();
  EXPECT_EQ(TextLoader::SaveText(dictionary, all),
            "B true\r\nI -42\r\nF 1.0\r\nS two words\r\nL [1,2.5,x,false]\r\nE []\r\n"
            "D [#a:1,#b:[c],#n:[#z:0.5]]\r\n");
}

TEST(TextLoaderWrite, SaveListOrderAndSubset) {
  DataDictionary dictionary;
  TextLoader::LoadText("A 1\nB 2\nC 3\n", dictionary);
  // Order and choice come from the list of names: C is written before A, and B is left out.
  EXPECT_EQ(TextLoader::SaveText(dictionary, std::vector<std::string>{"C", "A"}), "C 3\r\nA 1\r\n");
  EXPECT_EQ(TextLoader::SaveText(dictionary, std::vector<std::string>{}), "");
}

TEST(TextLoaderWrite, OwnSaveListWithAndWithoutItsOwnKey) {
  DataDictionary dictionary;
  TextLoader::LoadText("A 1\nSaveList [SaveList,A]\n", dictionary);
  // SaveList is written only when it names itself, and then in the place the list gives it: first
  // here, although A was read before it.
  EXPECT_EQ(TextLoader::SaveText(dictionary), "SaveList [SaveList,A]\r\nA 1\r\n");
  DataDictionary other;
  TextLoader::LoadText("A 1\nSaveList [A]\n", other);
  EXPECT_EQ(TextLoader::SaveText(other), "A 1\r\n");
  // A null list counts as none given, so the dictionary's own SaveList is used.
  EXPECT_EQ(TextLoader::SaveText(other, nullptr), "A 1\r\n");
}

TEST(TextLoaderWrite, SetsAreWrittenAsInlineDictionaries) {
  DataDictionary dictionary;
  TextLoader::LoadText("S_Begin\nA 1\nB [#c:x]\nS_End\n", dictionary);
  // A set is stored as a DICT like any other, so its _Begin and _End lines are not restored; the
  // inline form holds the same entries.
  EXPECT_EQ(TextLoader::SaveText(dictionary, dictionary.Keys()), "S [#A:1,#B:[#c:x]]\r\n");
}

TEST(TextLoaderWrite, NoSaveList) {
  DataDictionary dictionary;
  dictionary.Set("A", Entry(1));
  try {
    TextLoader::SaveText(dictionary);
    ADD_FAILURE();
  } catch (const DataError& error) {
    EXPECT_STREQ(error.what(), "TextLoader::saveText, no save list was given or found");
  }
}

TEST(TextLoaderWrite, SaveListOfWrongKind) {
  DataDictionary dictionary;
  // A STRING, not a LIST: a single name is not taken as a list of one.
  dictionary.Set("SaveList", Entry("A"));
  try {
    TextLoader::SaveText(dictionary);
    ADD_FAILURE();
  } catch (const DataError& error) {
    EXPECT_STREQ(error.what(), "Got uninitialized list");
  }
}

TEST(TextLoaderWrite, MissingNameIsLoggedAndSkipped) {
  // Created before the save, so that it is in place when SaveText logs.
  LogCapture log;
  DataDictionary dictionary;
  TextLoader::LoadText("A 1\nC 3\nSaveList [A,B,C]\n", dictionary);
  EXPECT_EQ(TextLoader::SaveText(dictionary), "A 1\r\nC 3\r\n");
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "TextLoader::saveText, property B was not found in given dictionary! "
                           "Saving of this property is skipped."));
}

TEST(TextLoaderWrite, EmptyDictionaryCannotBeWritten) {
  DataDictionary dictionary;
  // Written as [], an empty dictionary would be read back as an empty LIST, so its kind would be
  // lost.
  dictionary.Set("D", DicEntry::NewDict());
  try {
    TextLoader::SaveText(dictionary, std::vector<std::string>{"D"});
    ADD_FAILURE();
  } catch (const DataError& error) {
    EXPECT_STREQ(error.what(), "Attempted to write an empty dictionary, this is currently not possible.");
  }
}

// LoadText reads inf and nan as a STRING, so such a value could not come back as a number.
TEST(TextLoaderWrite, NonFiniteFloatCannotBeWritten) {
  DataDictionary dictionary;
  dictionary.Set("F", Entry(std::numeric_limits<float>::infinity()));
  EXPECT_THROW(TextLoader::SaveText(dictionary, std::vector<std::string>{"F"}), DataError);
  dictionary.Set("F", Entry(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_THROW(TextLoader::SaveText(dictionary, std::vector<std::string>{"F"}), DataError);
}

TEST(TextLoaderWrite, SelfHoldingListFailsInsteadOfRecursingForever) {
  DataDictionary dictionary;
  auto list = DicEntry::NewList();
  list->l().push_back(list);
  dictionary.Set("L", list);
  // The error is caught inside EXPECT_THROW, so the test goes on to the clear below.
  EXPECT_THROW(TextLoader::SaveText(dictionary, std::vector<std::string>{"L"}), DataError);
  list->l().clear();  // break the cycle so the entry is freed
}

TEST(TextLoaderWrite, RoundTripKindsThatChange) {
  // A STRING that looks like a number or a boolean reads back as that kind;
  // a FLOAT with an integral value stays a FLOAT thanks to ".0".
  DataDictionary dictionary;
  dictionary.Set("S1", Entry("12"));
  dictionary.Set("S2", Entry("true"));
  dictionary.Set("S3", Entry("1.5"));
  dictionary.Set("F", Entry(3.0f));
  std::string text = TextLoader::SaveText(dictionary, dictionary.Keys());
  DataDictionary read;
  TextLoader::LoadText(text, read);
  EXPECT_EQ(Describe(read), "{S1: INT 12, S2: BOOL true, S3: FLOAT 1.5, F: FLOAT 3}");
}

TEST(TextLoaderWrite, RoundTripOfATypicalText) {
  // 1.0.3 is no number and reads as a STRING. MissionProgress has a point where JSON has a comma,
  // because a comma would end the value there.
  const std::string text =
      "// globals\r\n"
      "VersionNumber 1.0.3\r\n"
      "Cash 1500\r\n"
      "MouseSensitivity 0.75\r\n"
      "SFX true\r\n"
      "BoughtShopItems []\r\n"
      "SaveList [VersionNumber,Cash,MouseSensitivity,SFX,BoughtShopItems,MedalProgression]\r\n"
      "MedalProgression [#FIRSTBLOOD:1,#MANDOWN:0,#SHARPSHOOTER:12]\r\n"
      "MissionProgress {\"Mission1\":{\"completed\":true.\"totalTime\":61250}}\r\n";
  DataDictionary first;
  TextLoader::LoadText(text, first);
  std::string saved = TextLoader::SaveText(first);
  // Neither SaveList nor MissionProgress is named in the list, so both are left out.
  // MedalProgression is saved although it stands after the SaveList in the text, since names are
  // looked up when saving.
  EXPECT_EQ(saved,
            "VersionNumber 1.0.3\r\nCash 1500\r\nMouseSensitivity 0.75\r\nSFX true\r\n"
            "BoughtShopItems []\r\nMedalProgression [#FIRSTBLOOD:1,#MANDOWN:0,#SHARPSHOOTER:12]\r\n");
  DataDictionary second;
  TextLoader::LoadText(saved, second);
  std::vector<std::string> keys = second.Keys();
  DataDictionary expected;
  // Takes the entries of the first dictionary under the keys of the second, so that entries which
  // were never saved do not count as a difference.
  for (const auto& key : keys) expected.Set(key, first.FindShared(key));
  EXPECT_EQ(Describe(second), Describe(expected));
  EXPECT_EQ(first["MissionProgress"].s(), "{\"Mission1\":{\"completed\":true.\"totalTime\":61250}}");
}

// A numeric facet with "," as the decimal separator, as on a German device.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(TextLoaderWrite, NumbersIgnoreTheLocale) {
  // The new locale owns the facet and deletes it, so the bare new needs no delete here.
  std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  DataDictionary dictionary;
  // Under this locale a number parsed by its rules could take 1,5 as one and a half. The format
  // must still use the point for decimals and let the comma end the value.
  TextLoader::LoadText("F 2.5\nG 1,5\n", dictionary);
  std::string saved = TextLoader::SaveText(dictionary, dictionary.Keys());
  // Put back before the checks, so that a failed one cannot leave the comma locale to the tests
  // that run later.
  std::locale::global(previous);
  EXPECT_EQ(dictionary["F"].f(), 2.5f);
  EXPECT_EQ(dictionary["G"].i(), 1);
  EXPECT_EQ(saved, "F 2.5\r\nG 1\r\n");
}

}  // namespace
}  // namespace gorvak
