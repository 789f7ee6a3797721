// DicEntry and the data dictionary.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DataErrorOf.h"
#include "data/DataError.h"
#include "data/DicEntry.h"
#include "data/TextLoader.h"

namespace gorvak {
namespace {

using test::ErrorOf;

// The literal "x" matters: a pointer converts to bool more readily than to std::string, so without
// a constructor that takes it directly it would become a BOOL. The numbers of the first and last
// kind are fixed as well, which leaves 0 free as an unknown kind for a test below.
TEST(DicEntry, ConstructorsSetTheKind) {
  EXPECT_EQ(DicEntry(true).type, EntryType::BOOL);
  EXPECT_EQ(DicEntry(5).type, EntryType::INT);
  EXPECT_EQ(DicEntry(5.0f).type, EntryType::FLOAT);
  EXPECT_EQ(DicEntry("x").type, EntryType::STRING);
  EXPECT_EQ(DicEntry(std::string("x")).type, EntryType::STRING);
  EXPECT_EQ(DicEntry(std::make_shared<DataDictionary>()).type, EntryType::DICT);
  EXPECT_EQ(DicEntry(std::make_shared<DataList>()).type, EntryType::LIST);
  EXPECT_EQ(static_cast<int>(EntryType::BOOL), 1);
  EXPECT_EQ(static_cast<int>(EntryType::LIST), 6);
}

// Pairs six getters with six entries, 36 combinations, of which the six with matching kinds must
// go through. The DICT and LIST entries are made from null pointers, and their getters still have
// to succeed.
TEST(DicEntry, GettersOfAnotherKindRaiseTheirMessage) {
  // Each getter on an entry of every other kind.
  const DicEntry entries[] = {DicEntry(true),
                              DicEntry(1),
                              DicEntry(1.0f),
                              DicEntry("s"),
                              DicEntry(std::shared_ptr<DataDictionary>()),
                              DicEntry(std::shared_ptr<DataList>())};
  struct Getter {
    EntryType kind;
    const char* message;
    std::function<void(const DicEntry&)> get;
  };
  const Getter getters[] = {
      {EntryType::BOOL, "Got uninitialized boolean", [](const DicEntry& e) { e.b(); }},
      {EntryType::INT, "Got uninitialized int", [](const DicEntry& e) { e.i(); }},
      {EntryType::FLOAT, "Got uninitialized float", [](const DicEntry& e) { e.f(); }},
      {EntryType::STRING, "Got uninitialized string", [](const DicEntry& e) { e.s(); }},
      {EntryType::DICT, "Got uninitialized dictionary", [](const DicEntry& e) { e.d(); }},
      {EntryType::LIST, "Got uninitialized list", [](const DicEntry& e) { e.l(); }},
  };
  for (const Getter& getter : getters) {
    for (const DicEntry& entry : entries) {
      // The getter runs inside ErrorOf, so a raised DataError becomes text to compare and the loop
      // goes on.
      std::string error = ErrorOf([&] { getter.get(entry); });
      if (entry.type == getter.kind) {
        EXPECT_EQ(error, "(no error)");
      } else {
        EXPECT_EQ(error, getter.message) << EntryTypeName(entry.type);
      }
    }
  }
}

// The text 1 is read as an INT, and asking for a float raises an error instead of converting it. A
// float has to be written with its point, as in 1.0.
TEST(DicEntry, NoConversionBetweenKinds) {
  DataDictionary dictionary;
  TextLoader::LoadText("SFXVolume 1\n", dictionary);
  EXPECT_EQ(ErrorOf([&] { dictionary["SFXVolume"].f(); }), "Got uninitialized float");
}

// A setter changes a value but not the kind, so writing a float into an INT does not make it
// readable as one.
TEST(DicEntry, SettersKeepTheKind) {
  DicEntry entry(5);
  entry.i(7);
  EXPECT_EQ(entry.i(), 7);
  entry.f(2.0f);  // stored, but the entry is still an INT
  EXPECT_EQ(entry.type, EntryType::INT);
  EXPECT_EQ(ErrorOf([&] { entry.f(); }), "Got uninitialized float");
  DicEntry text("a");
  text.s("b");
  EXPECT_EQ(text.s(), "b");
}

// Copies of a DICT or LIST refer to the same container, while numbers and strings are copied by
// value. Both containers start from a null pointer, yet what is added through the copy is seen
// through the original, so the entry must have a container of its own by the time it is copied.
TEST(DicEntry, CopySharesDictionariesAndLists) {
  DicEntry dict(std::shared_ptr<DataDictionary>{});
  DicEntry dictCopy(dict);
  dictCopy.d().Set("a", DicEntry(1));
  EXPECT_EQ(dict.d()["a"].i(), 1);
  // Same address, so this is one dictionary and not two equal ones.
  EXPECT_EQ(&dict.d(), &dictCopy.d());

  DicEntry list(std::shared_ptr<DataList>{});
  DicEntry listCopy = list;
  listCopy.l().push_back(std::make_shared<DicEntry>(2));
  EXPECT_EQ(list.l().size(), 1u);

  DicEntry number(3);
  DicEntry numberCopy(number);
  numberCopy.i(4);
  EXPECT_EQ(number.i(), 3);
  DicEntry text("x");
  DicEntry assigned(1);
  // Assignment, unlike a setter, takes over the kind too: the INT becomes a STRING.
  assigned = text;
  EXPECT_EQ(assigned.type, EntryType::STRING);
  EXPECT_EQ(assigned.s(), "x");
}

// An entry holds its string, dictionary or list in one place: every way of
// copying and moving between kinds must leave each entry with its own value.
TEST(DicEntry, CopiesAndMovesBetweenKindsKeepEachValue) {
  // Functions rather than finished entries, so each use starts from a fresh entry and no two share
  // a dictionary or list by accident. The long string makes the test cover text kept on the heap
  // as well.
  const auto makers = std::vector<std::function<DicEntry()>>{
      [] { return DicEntry(true); },
      [] { return DicEntry(7); },
      [] { return DicEntry(1.5f); },
      [] { return DicEntry("a string too long for the short-string buffer"); },
      [] {
        DicEntry entry{std::shared_ptr<DataDictionary>()};
        entry.d().Set("k", DicEntry(3));
        return entry;
      },
      [] {
        DicEntry entry{std::shared_ptr<DataList>()};
        entry.l().push_back(std::make_shared<DicEntry>("x"));
        return entry;
      },
  };
  // Reads the value with the getter that fits the entry's kind. A kind and value that no longer
  // belong together thus show up as different text or as a raised error.
  const auto describe = [](const DicEntry& entry) -> std::string {
    switch (entry.type) {
      case EntryType::BOOL: return entry.b() ? "true" : "false";
      case EntryType::INT: return std::to_string(entry.i());
      case EntryType::FLOAT: return std::to_string(entry.f());
      case EntryType::STRING: return entry.s();
      case EntryType::DICT: return "{k:" + std::to_string(entry.d().At("k").i()) + "}";
      case EntryType::LIST: return "[" + entry.l().front()->s() + "]";
    }
    return "?";
  };
  // Runs over the 36 pairs of old and new kind, including a kind onto itself, as the old value has
  // to be released correctly before the new one takes its place.
  for (std::size_t from = 0; from < makers.size(); ++from) {
    for (std::size_t to = 0; to < makers.size(); ++to) {
      SCOPED_TRACE(std::to_string(from) + " onto " + std::to_string(to));
      const DicEntry source = makers[from]();
      const std::string expected = describe(source);
      DicEntry copied = makers[to]();
      copied = source;
      EXPECT_EQ(describe(copied), expected);
      DicEntry moved = makers[to]();
      // A separate entry is moved from, since source is still needed for the last check. Nothing
      // reads moving afterwards.
      DicEntry moving = makers[from]();
      moved = std::move(moving);
      EXPECT_EQ(describe(moved), expected);
      DicEntry constructed(std::move(moved));
      EXPECT_EQ(describe(constructed), expected);
      // Comes last, so it also shows that nothing done to the copies reached back into source.
      EXPECT_EQ(describe(source), expected) << "the source keeps its value";
    }
  }
}

// The kind is a public field and can be set to a number that is no kind. Copying such an entry
// raises an error, and the getters refuse it like any other wrong kind.
TEST(DicEntry, CopyOfUnknownKind) {
  DicEntry entry(1);
  entry.type = static_cast<EntryType>(0);
  EXPECT_EQ(ErrorOf([&] { DicEntry copy(entry); }), "Copy constructor: unknown type");
  EXPECT_EQ(ErrorOf([&] { entry.i(); }), "Got uninitialized int");
  EXPECT_FALSE(IsKnownEntryType(entry.type));
}

// Complex means that the entry holds other entries, so a DICT or a LIST, even an empty one.
TEST(DicEntry, IsComplexProp) {
  EXPECT_TRUE(DicEntry::NewDict()->IsComplexProp());
  EXPECT_TRUE(DicEntry::NewList()->IsComplexProp());
  EXPECT_FALSE(DicEntry(1).IsComplexProp());
  EXPECT_FALSE(DicEntry("x").IsComplexProp());
}

// The default constructor raises a DataError; loading goes through static calls.
TEST(TextLoader, HasNoInstances) {
  EXPECT_EQ(ErrorOf([] { TextLoader loader; }),
            "There's no need to create an instance of this class. Use TextLoader.loadText instead.");
}

// Setting an existing key replaces its value but keeps its place: b stays at index 0 with the
// value 3, and the size stays 2.
TEST(DataDictionary, InsertionOrderAndReplacement) {
  DataDictionary dictionary;
  dictionary.Set("b", DicEntry(1));
  dictionary.Set("a", DicEntry(2));
  dictionary.Set("b", DicEntry(3));
  ASSERT_EQ(dictionary.size(), 2u);
  EXPECT_EQ(dictionary.ItemAt(0).first, "b");
  EXPECT_EQ(dictionary.ItemAt(0).second->i(), 3);
  EXPECT_EQ(dictionary.IndexOf("a"), 1);
  EXPECT_EQ(dictionary.IndexOf("c"), -1);
  EXPECT_FALSE(dictionary.Contains("B"));  // exact comparison
}

// Reading a missing key with [] raises an error and, unlike std::map, does not add the key. Find
// and FindShared return null instead.
TEST(DataDictionary, MissingKey) {
  DataDictionary dictionary;
  EXPECT_EQ(ErrorOf([&] { dictionary["Cash"]; }), "The given key 'Cash' was not present in the dictionary.");
  EXPECT_EQ(dictionary.Find("Cash"), nullptr);
  EXPECT_EQ(dictionary.FindShared("Cash"), nullptr);
}

// Setting a shared pointer stores that same entry, not a copy, so a change made through b is seen
// in a.
TEST(DataDictionary, SharedEntries) {
  DataDictionary a, b;
  auto entry = std::make_shared<DicEntry>(1);
  a.Set("x", entry);
  b.Set("x", a.FindShared("x"));
  b["x"].i(9);
  EXPECT_EQ(a["x"].i(), 9);
}

// Checks that lookup by key and order by index still agree after many removals, in a dictionary of
// 500 keys.
TEST(DataDictionary, ManyKeysEraseAndReassign) {
  DataDictionary dictionary;
  for (int i = 0; i < 500; ++i) dictionary.Set("k" + std::to_string(i), DicEntry(i));
  for (int i = 0; i < 500; i += 2) EXPECT_TRUE(dictionary.Erase("k" + std::to_string(i)));
  EXPECT_FALSE(dictionary.Erase("k0"));
  ASSERT_EQ(dictionary.size(), 250u);
  for (int i = 0; i < 250; ++i) {
    // With the even keys gone, index i holds the key 2i + 1: k1 at 0 and k499 at 249.
    EXPECT_EQ(dictionary.ItemAt(i).first, "k" + std::to_string(2 * i + 1));
    EXPECT_EQ(dictionary["k" + std::to_string(2 * i + 1)].i(), 2 * i + 1);
  }
  // k1 is still there, so it keeps index 0. The erased k0 counts as new and goes to the end, at
  // index 250.
  dictionary.Set("k1", DicEntry(-1));
  EXPECT_EQ(dictionary.ItemAt(0).second->i(), -1);
  dictionary.Set("k0", DicEntry(0));
  EXPECT_EQ(dictionary.ItemAt(250).first, "k0");
  while (dictionary.size() > 3) dictionary.Erase(dictionary.ItemAt(0).first);
  // Removing from the front leaves the last three in their order, with k0 at the end because it
  // was added again last.
  EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"k497", "k499", "k0"}));
  EXPECT_EQ(dictionary["k499"].i(), 499);
  dictionary.Clear();
  EXPECT_TRUE(dictionary.empty());
  // After Clear and Reserve the dictionary must take and find new keys as before.
  dictionary.Reserve(100);
  dictionary.Set("z", DicEntry(1));
  EXPECT_EQ(dictionary["z"].i(), 1);
}

}  // namespace
}  // namespace gorvak
