/*
 * Feeds small language texts to the KLocalization singleton and checks its table, its warnings and
 * the labels it fills. Texts come in straight through Parse and Read, or from files in a temporary
 * assets directory that SetLanguage loads. Objects join through a KLocalize component, and a later
 * SetLanguage fills them again. The tests count table entries exactly, so they need the fixture to
 * start them with an empty table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestTempDir.h"
#include "interface/KLocalization.h"
#include "interface/KLocalize.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/ui/SpriteSheet.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "startup/GameState.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

class LocalizationTest : public ::testing::Test {
 protected:
  // A fresh game state for every test, gone after TearDown.
  GameState gameState_;

  // The body runs after the members are constructed, so the engine is built while the earlier
  // assets directory is still set.
  LocalizationTest() {
    previousAssets_ = Paths::AssetsDir();
    dir_ = tempDir_.path();
    fs::create_directories(dir_ / "Localization");
    Paths::SetAssetsDir(dir_.string());
  }
  ~LocalizationTest() override { Paths::SetAssetsDir(previousAssets_); }

  // Binary mode keeps line ends as given. The temporary stream closes at the end of the statement,
  // so the file is complete before SetLanguage reads it.
  void Write(const std::string& language, const std::string& text) {
    std::ofstream(dir_ / "Localization" / (language + ".txt"), std::ios::binary) << text;
  }
  void WriteAsset(const std::string& path, const std::string& text) {
    fs::create_directories((dir_ / path).parent_path());
    std::ofstream(dir_ / path, std::ios::binary) << text;
  }

  // Declared after gameState_ and so destroyed before it: the world goes while the game state
  // still stands.
  Engine engine{EngineSettings{}};

 private:
  std::string previousAssets_;
  const TestTempDir tempDir_{"localization"};
  fs::path dir_;
};

struct LineCase {
  const char* line;
  const char* key;
  const char* value;
};

TEST_F(LocalizationTest, LinesGiveKeysAndValues) {
  // Key and text part at the first " = ", one space on either side, so Tip keeps its second equals
  // sign and Spaced its extra spaces. A backslash and n become a line break, a trailing carriage
  // return is dropped, and a text of two equal halves (Repeat) is expected as one.
  const LineCase cases[] = {
      {"PlayText = Play", "PlayText", "Play"},          {"Tip = Press fire = shoot", "Tip", "Press fire = shoot"},
      {"Two = first\\nsecond", "Two", "first\nsecond"}, {"Windows = crlf\r", "Windows", "crlf"},
      {" Spaced  =  value ", " Spaced ", " value "},    {"Echo = Echo = tail", "Echo", "Echo = tail"},
      {"Repeat = same = same", "Repeat", "same"},
  };
  for (const LineCase& c : cases) {
    // Parse adds to the table and an earlier key wins, so rows must not see each other's entries.
    KLocalization::Get().dictionary.clear();
    KLocalization::Get().Parse(c.line);
    ASSERT_EQ(KLocalization::Get().dictionary.size(), 1u) << c.line;
    EXPECT_EQ(KLocalization::Get().dictionary[0].first, c.key);
    EXPECT_EQ(KLocalization::Get().dictionary[0].second, c.value) << c.line;
  }
}

TEST_F(LocalizationTest, LinesWithoutTheSeparatorAreIgnoredAndTheFirstKeyWins) {
  LogCapture log;
  KLocalization::Get().Parse("# a note\nNoSeparator=here\nA = one\r\nA = two\n\n");
  ASSERT_EQ(KLocalization::Get().dictionary.size(), 1u);
  EXPECT_EQ(KLocalization::Get().dictionary[0].second, "one");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Localization] Identical keys (A) found while loading localization"));
}

// What Parse passes over, Read hands back by line, for gorvak-data check;
// the table stays as it was.
TEST_F(LocalizationTest, ReadNamesTheLinesTheGamePassesOver) {
  KLocalization::Get().Set("Kept", "here");
  const LocalizationText read = KLocalization::Read("# a note\nNoSeparator=here\nA = one\r\n  \nA = two\nB = b\\nc\n");
  // Three lines have the separator, so the second A is listed among the texts as well as among the
  // problems.
  ASSERT_EQ(read.texts.size(), 3u);
  EXPECT_EQ(read.texts[2].key, "B");
  EXPECT_EQ(read.texts[2].value, "b\nc");
  ASSERT_EQ(read.problems.size(), 2u);
  // Lines count from 1, with notes and blank lines included.
  EXPECT_EQ(read.problems[0].line, 2);
  EXPECT_EQ(read.problems[0].message, "no \" = \" between the key and the text");
  EXPECT_EQ(read.problems[1].line, 5);
  EXPECT_EQ(read.problems[1].message, "the key A is given twice; the first text is kept");
  ASSERT_EQ(KLocalization::Get().dictionary.size(), 1u);
  EXPECT_EQ(KLocalization::Get().dictionary[0].first, "Kept");
}

TEST_F(LocalizationTest, MissingKeysAndMissingFilesAnswerWithTheKey) {
  LogCapture log;
  EXPECT_EQ(KLocalization::Get("PlayText"), "PlayText");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Localization] Localization hasn't been loaded yet."));
  KLocalization::Get().SetLanguage("Klingon");
  EXPECT_FALSE(KLocalization::Get().localizationLoaded);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Localization] Localization not found: Localization/Klingon"));
  Write("English (US)", "PlayText = Play\n");
  KLocalization::Get().SetLanguage("English (US)");
  EXPECT_EQ(KLocalization::Get("PlayText"), "Play");
  EXPECT_EQ(KLocalization::Get("Nope"), "Nope");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Localization] Could not find the key Nope"));
}

TEST_F(LocalizationTest, SetReplacesInPlaceOrAppends) {
  // SetLanguage is not called here. The entry B can only come from this file, so the first Set
  // must have loaded it before replacing A.
  Write("Example", "A = 1\nB = 2\n");
  KLocalization::Get().Set("A", "one");
  KLocalization::Get().Set("C", "three");
  ASSERT_EQ(KLocalization::Get().dictionary.size(), 3u);
  EXPECT_EQ(KLocalization::Get().dictionary[0], (std::pair<std::string, std::string>{"A", "one"}));
  EXPECT_EQ(KLocalization::Get().dictionary[2].first, "C");
}

TEST_F(LocalizationTest, LanguageSwitchRefillsRegisteredTextsAndDropsDestroyedOnes) {
  Write("English (US)", "PlayText = Play\n");
  Write("English (US) Korrin", "PlayText = Start the run\n");
  KLocalization::Get().SetLanguage("English (US)");
  GameObject* label = engine.world().CreateObject("PlayLabel");
  auto* text = label->AddComponent<Text>();
  // Switched off while KLocalize is added, so that the component wakes with its Key already set.
  label->SetActive(false);
  label->AddComponent<KLocalize>()->Key = "PlayText";
  label->SetActive(true);
  EXPECT_EQ(text->text, "Play");
  GameObject* gone = engine.world().CreateObject("Gone");
  gone->AddComponent<Text>();
  gone->SetActive(false);
  gone->AddComponent<KLocalize>()->Key = "PlayText";
  gone->SetActive(true);
  EXPECT_EQ(KLocalization::Get().localizeGameObjects.size(), 2u);
  engine.world().DestroyImmediate(gone);
  KLocalization::Get().SetLanguage("English (US) Korrin");
  EXPECT_EQ(text->text, "Start the run");
  EXPECT_EQ(KLocalization::Get().localizeGameObjects.size(), 1u);
}

TEST_F(LocalizationTest, ImagesTakeTheSpriteNamedByTheirKeyUnderTheFilePath) {
  // Emptied before and after, so that no sheet cached under the same path passes between this test
  // and others.
  SpriteSheet::ClearCache();
  WriteAsset("Sprites/Flags.txt",
             "sprite UnitedStates 4 4\nrect 0 0 4 4 #ff0000\nsprite Korrin 4 4\nrect 0 0 4 4 #00ff00\n");
  // The key gives UnitedStates, and with FilePath in front that is Sprites/Flags/UnitedStates: the
  // sprite of that name in the sheet Sprites/Flags.txt.
  Write("English (US)", "FilePath = Sprites/Flags/\nFlag = UnitedStates\n");
  Write("English (US) Korrin", "FilePath = Sprites/Flags/\nFlag = Korrin\n");
  KLocalization::Get().SetLanguage("English (US)");
  GameObject* flag = engine.world().CreateObject("Flag");
  auto* image = flag->AddComponent<UiImage>();
  flag->SetActive(false);
  flag->AddComponent<KLocalize>()->Key = "Flag";
  flag->SetActive(true);
  ASSERT_TRUE(image->sprite);
  EXPECT_EQ(image->sprite->name, "UnitedStates");
  KLocalization::Get().SetLanguage("English (US) Korrin");
  ASSERT_TRUE(image->sprite);
  EXPECT_EQ(image->sprite->name, "Korrin");
  SpriteSheet::ClearCache();
}

}  // namespace
}  // namespace gorvak::test
