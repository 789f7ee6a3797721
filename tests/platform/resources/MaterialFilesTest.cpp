/*
 * Checks material files, and the prefab fields that name a material or a sound clip by resource
 * path. Each test gets a temporary assets folder: SetUp creates it, points Paths at it and empties
 * the material cache, and TearDown puts the old folder back. ErrorOf parses material text on its
 * own, while TemplateErrorOf goes through a prefab that refers to other resources. Both return
 * what(), so the place of the mistake is checked along with the wording.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/app/HostServices.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/render/Image.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/MaterialFiles.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

class MaterialFilesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterHostClasses(); }
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folders.
    // Leftovers under the same name are removed before the folders are made.
    top = fs::temp_directory_path() / ("gorvak-materials-" + std::to_string(::getpid()));
    fs::remove_all(top);
    fs::create_directories(top / "assets/Materials/Signs");
    fs::create_directories(top / "assets/Textures");
    previousAssets = Paths::AssetsDir();
    Paths::SetAssetsDir((top / "assets").string());
    // Materials are cached across tests, so one loaded from an earlier folder could otherwise be
    // served here.
    MaterialFiles::ClearCache();
    // A white picture 4 wide and 2 high with one black pixel; the width is checked later to show
    // that this file was loaded.
    Image stripes(4, 2, Color(1.0f));
    stripes.Set(1, 0, Color(0, 0, 0, 1));
    std::string error;
    // A failed assertion in SetUp skips the test body, but TearDown still runs and cleans up.
    ASSERT_TRUE(SavePng(stripes, (top / "assets/Textures/Stripes.png").string(), error)) << error;
  }
  void TearDown() override {
    Paths::SetAssetsDir(previousAssets);
    MaterialFiles::ClearCache();
    fs::remove_all(top);
  }
  // The folder must already exist, since ofstream creates none. The temporary stream closes at the
  // end of the statement, so the file is complete when Write returns.
  void Write(const std::string& resourcePath, const std::string& text) {
    std::ofstream(top / "assets" / resourcePath, std::ios::binary) << text;
  }
  static std::string ErrorOf(const std::string& text) {
    try {
      MaterialFiles::Read(text, "Materials/Test.material", "Test");
    } catch (const ContentError& e) {
      return e.what();
    }
    return "";
  }
  static std::string TemplateErrorOf(const std::string& text) {
    try {
      ContentFiles::ReadTemplate(text, "Prefabs/Sign.prefab");
    } catch (const ContentError& e) {
      return e.what();
    }
    return "";
  }

  fs::path top;
  // Saved before SetUp redirects Paths, so that TearDown can restore it for other tests in the
  // process.
  std::string previousAssets;
};

TEST_F(MaterialFilesTest, RenderersShareTheMaterialTheyNameByPath) {
  Write("Materials/Signs/Stripes_Material.material",
        "color = #ffcc00\ntexture = Textures/Stripes\nlit = false\nblendMode = Transparent\n"
        "receiveFog = false\ntwoSided = true\ncastShadows = false\n");
  const auto signs = ContentFiles::ReadTemplate(R"(
object Signs {
  object A { MeshRenderer { material = Materials/Signs/Stripes_Material } }
  object B { MeshRenderer { material = Materials/Signs/Stripes_Material } }
})", "Prefabs/Sign.prefab");
  // Resource paths leave out the extension: the file on disk ends in .material, and the texture it
  // names ends in .png. The material takes its name from the last part of the path.
  const MaterialPtr a = signs->Find("A")->GetComponent<MeshRenderer>()->sharedMaterial();
  const MaterialPtr b = signs->Find("B")->GetComponent<MeshRenderer>()->sharedMaterial();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b) << "one material, shared";
  EXPECT_EQ(a->name, "Stripes_Material");
  // Green is 0xcc, which is 204, and 204 / 255 gives 0.8.
  EXPECT_NEAR(a->color.g, 0xcc / 255.0f, 1e-6);
  ASSERT_NE(a->mainTexture, nullptr);
  EXPECT_EQ(a->mainTexture->width(), 4);
  EXPECT_FALSE(a->lit);
  EXPECT_EQ(a->blendMode, BlendMode::Transparent);
  EXPECT_FALSE(a->receiveFog);
  EXPECT_TRUE(a->twoSided);
  EXPECT_FALSE(a->castShadows);
}

TEST_F(MaterialFilesTest, MistakesAreNamedWhereTheyAre) {
  // Places are line:column, counted from 1. An unknown or repeated key is reported where the key
  // starts, a bad value where the value starts: "blendMode = " takes 12 characters, so Glow is at
  // column 13.
  const std::pair<const char*, const char*> cases[] = {
      {"color = #102030\n", ""},
      {"colour = #102030\n",
       "Materials/Test.material:1:1: expected one of color, texture, lit, blendMode, receiveFog, twoSided, "
       "castShadows, found \"colour\""},
      {"lit = true\nlit = false\n", "Materials/Test.material:2:1: lit is set twice"},
      {"blendMode = Glow\n",
       "Materials/Test.material:1:13: blendMode: no mode named \"Glow\" (Opaque, Transparent, Additive)"},
      {"texture = Textures/Missing\n", "Materials/Test.material:1:11: texture: no picture at \"Textures/Missing\""},
      {"texture = ../Stripes\n",
       "Materials/Test.material:1:11: texture: refused resource path that climbs out with ..: \"../Stripes\""},
      {"color = red\n",
       "Materials/Test.material:1:9: color wants a colour (#RRGGBB, #RRGGBBAA, or 3 or 4 numbers from 0 to 1), "
       "got \"red\""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ErrorOf(text), expected) << text;
  Write("Materials/Broken.material", "lit = maybe\n");
  // Two places are nested here: first the prefab's value at 2:29, then the mistake inside the
  // material file at 1:7. Someone reading the error can find both the reference and its cause.
  EXPECT_EQ(TemplateErrorOf("object S {\n  MeshRenderer { material = Materials/Broken }\n}"),
            "Prefabs/Sign.prefab:2:29: MeshRenderer.material: the material Materials/Broken is broken: "
            "Materials/Broken.material:1:7: lit wants true or false, got \"maybe\"");
  EXPECT_EQ(TemplateErrorOf("object S {\n  MeshRenderer { material = Materials/Nothing }\n}"),
            "Prefabs/Sign.prefab:2:29: MeshRenderer.material: no material at \"Materials/Nothing\"");
}

TEST_F(MaterialFilesTest, AudioSourcesNameTheirClipByPath) {
  // The clip is registered in memory under its path, so no sound file is needed. It has to be
  // there before the prefab is parsed.
  AudioClips::Register("Audio/Test/Beep_SFX", std::make_shared<AudioClip>("Beep_SFX", 8000, std::vector<float>(80)));
  const auto beeper = ContentFiles::ReadTemplate(
      "object Beeper {\n  AudioSource { clip = Audio/Test/Beep_SFX; loop = true }\n}", "Prefabs/Beeper.prefab");
  const AudioSource* source = beeper->GetComponent<AudioSource>();
  ASSERT_NE(source->clip, nullptr);
  EXPECT_EQ(source->clip->name(), "Beep_SFX");
  EXPECT_TRUE(source->loop);
  EXPECT_EQ(TemplateErrorOf("object S {\n  AudioSource { clip = Audio/Test/Silence_SFX }\n}"),
            "Prefabs/Sign.prefab:2:24: AudioSource.clip: no sound clip at \"Audio/Test/Silence_SFX\"");
  // TearDown resets only the paths, the material cache and the folder, so the registered clip is
  // removed here.
  AudioClips::Clear();
}

}  // namespace
}  // namespace gorvak::test
