// The interface font comes from the assets folder by resource path, and a
// missing, refused or broken font file is a logged error, never a crash.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../TestTempDir.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/ui/Font.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

// Joins the path to the build's own assets folder without asking Paths, so shipped files are still
// found while an AssetsFolder points the game elsewhere.
std::string ShippedFile(const std::string& resourcePath) {
  return (fs::path(GORVAK_DEFAULT_ASSETS_DIR) / resourcePath).string();
}

// Binary mode keeps the bytes unchanged on every platform. A file that cannot be opened gives an
// empty string, so callers check the size or content themselves.
std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Points the game at another assets folder while it lives.
class AssetsFolder {
 public:
  // The old folder is saved in the initialiser list, before the body replaces it.
  explicit AssetsFolder(const fs::path& dir) : previous_(Paths::AssetsDir()) { Paths::SetAssetsDir(dir.string()); }
  ~AssetsFolder() { Paths::SetAssetsDir(previous_); }
  // A copy would restore the folder a second time, at the end of its own lifetime.
  AssetsFolder(const AssetsFolder&) = delete;
  AssetsFolder& operator=(const AssetsFolder&) = delete;

 private:
  std::string previous_;
};

TEST(Font, TheShippedFontLoadsByResourcePathWithItsLicenceBesideIt) {
  // Set explicitly so the result does not depend on the folder in force before this test.
  Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
  const auto font = Font::Load(Font::kDefaultPath);
  ASSERT_NE(font, nullptr) << "the interface font " << Font::kDefaultPath << " is missing from assets/";
  EXPECT_GT(font->GetGlyph(U'A').advance, 0.0f);
  EXPECT_GT(font->GetGlyph(U'é').size.x, 0.0f) << "the font carries accented letters for the languages";
  EXPECT_GT(font->lineHeight(), font->ascent());
  const std::string licence = ReadBytes(ShippedFile("Fonts/DejaVuSans-LICENSE.txt"));
  EXPECT_NE(licence.find("Permission is hereby granted"), std::string::npos);
}

// `written` is separate from `contents` because an empty file and a missing one are different
// cases with different messages. `logged` is the text to be found in the log.
struct BadFont {
  std::string resourcePath;
  std::string contents;  // the file written at that path; none for a missing file
  bool written;
  std::string logged;
};

TEST(Font, AMissingRefusedOrBrokenFontIsALoggedErrorAndNoFont) {
  TestTempDir dir("fonts");
  const fs::path assets = dir.path() / "assets";
  fs::create_directories(assets / "Fonts");
  const std::string real = ReadBytes(ShippedFile(Font::kDefaultPath));
  // With 4096 bytes or fewer, the cut copy below would be the whole font and would load.
  ASSERT_GT(real.size(), 4096u);
  std::string badTable = real.substr(0, 4096);  // the directory fits, the tables it names do not
  const std::vector<BadFont> cases = {
      {"Fonts/Missing.ttf", "", false, "[Font] No font file \"Fonts/Missing.ttf\" in the assets folder"},
      {"../Outside.ttf", "", false, "[Font] No font file \"../Outside.ttf\" in the assets folder"},
      {"Fonts/Empty.ttf", "", true, "Empty.ttf: not a TrueType font"},
      {"Fonts/Words.ttf", "not a font at all, only words", true, "Words.ttf: not a TrueType font"},
      {"Fonts/Short.ttf", real.substr(0, 40), true, "Short.ttf: not a TrueType font"},
      {"Fonts/Cut.ttf", badTable, true, "Cut.ttf: not a TrueType font"},
      {"Fonts/Collection.ttf", std::string("ttcf\0\1\0\0\0\0\0\1\0\0\0\100", 16), true,
       "Collection.ttf: not a TrueType font"},
  };
  // A real font just above the assets folder: if "../" were followed it would load, so a null
  // result means the path was refused.
  std::ofstream(dir.path() / "Outside.ttf", std::ios::binary) << real;
  // Declared after `dir`, so it is destroyed first and the game's folder is restored before the
  // temporary one goes.
  AssetsFolder folder(assets);
  for (const BadFont& bad : cases) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before Load reads it.
    if (bad.written) std::ofstream(assets / bad.resourcePath, std::ios::binary) << bad.contents;
    LogCapture log;
    EXPECT_EQ(Font::Load(bad.resourcePath), nullptr) << bad.resourcePath;
    EXPECT_TRUE(log.Contains(LogLevel::Error, bad.logged)) << bad.resourcePath;
  }
}

}  // namespace
}  // namespace gorvak::test
