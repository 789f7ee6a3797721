// The check gorvak-data runs, over the game's own assets and over one broken
// file of each kind: the tool's table of checkers is compiled into this test.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AircraftChecks.h"
#include "Checkers.h"
#include "DataTool.h"
#include "DestructibleNames.h"
#include "ShotNames.h"
#include "WeaponNames.h"
#include "ArmourNames.h"
#include "VehicleNames.h"
#include "../TestTempDir.h"
#include "platform/core/Paths.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

// Runs one checker in-process, without the tool's argument handling or exit code. The checker is
// picked from the path alone and then given the file's bytes. An accepted file gives an empty
// string; a problem gives "FILE:line:column: message", the same shape the tool prints but without
// the newline at the end.
std::string Check(const fs::path& file) {
  const datatool::FileChecker& checker = datatool::CheckerForPath(file.string());
  const auto problem = checker.check(file.string(), ReadTestFile(file));
  // An empty result means the file passed. Lines and columns count from 1 for a problem with a
  // place; 0:0 stands for the file as a whole, as for a font that is no font.
  if (!problem) return "";
  return file.string() + ":" + std::to_string(problem->line) + ":" + std::to_string(problem->column) + ": " +
         problem->message;
}

// What one run of the tool leaves behind: its exit code, 0 when all files pass and 1 when one is
// broken, and the text of its standard output.
struct ToolResult {
  int code;
  std::string out;
};

// Calls the tool's entry point as its command line would, with "check" first and the files after
// it. The error stream is caught but not handed back, so callers judge by the code and the output
// only.
ToolResult RunCheck(const std::vector<std::string>& files) {
  std::vector<std::string> args = {"check"};
  args.insert(args.end(), files.begin(), files.end());
  std::ostringstream out, err;
  const int code = datatool::Run(args, out, err);
  return {code, out.str()};
}

// What `$(find assets -type f)` hands the tool: every name cut at its spaces.
std::vector<std::string> SplitAtSpaces(const std::vector<std::string>& names) {
  // "English (US) Twice.txt" becomes three words: the path up to "English", then "(US)", then
  // "Twice.txt". The tool has to join them again, since its report is expected to carry the whole
  // name. Reading with >> also swallows runs of spaces, so a name with two spaces in a row could
  // not be rebuilt from these words.
  std::vector<std::string> words;
  for (const std::string& name : names) {
    std::istringstream in(name);
    for (std::string word; in >> word;) words.push_back(word);
  }
  return words;
}

// Each file is checked twice: alone through Check, which names the culprit, and then with all the
// others in a single run of the tool, which covers the joining of cut names and the exit code.
TEST(AssetsCheck, EveryFileOfTheGamesAssetsPasses) {
  Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
  std::vector<std::string> files;
  std::map<std::string, int> kinds;
  for (const auto& entry : fs::recursive_directory_iterator(GORVAK_DEFAULT_ASSETS_DIR)) {
    if (!entry.is_regular_file()) continue;
    files.push_back(entry.path().string());
    // The count starts at 0 for a kind not seen before. It shows which checker each path was
    // given, so a file matched to the wrong one is missed below.
    ++kinds[datatool::CheckerForPath(files.back()).kind];
    // EXPECT rather than ASSERT, so one run lists every broken asset instead of stopping at the
    // first.
    EXPECT_EQ(Check(entry.path()), "");
  }
  const ToolResult all = RunCheck(SplitAtSpaces(files));
  EXPECT_EQ(all.out, "");
  EXPECT_EQ(all.code, 0);
  // Guards against a pass that checked nothing of some kind, for instance after a folder is
  // renamed and its files fall to another checker. A missing kind reads as 0 and fails here.
  for (const char* kind : {"globals", "shareddata", "template", "scene", "physicmaterial", "clip", "controller",
                           "figure", "soundrecipe", "input", "localization", "spritesheet", "font", "licence"}) {
    EXPECT_GE(kinds[kind], 1) << "no file of kind " << kind << " was checked";
  }
  // Lower bounds, not exact counts: new assets do not break the test, but losing most of these
  // files does.
  EXPECT_GE(kinds["template"], 10);
  EXPECT_GE(kinds["clip"], 20);
}

// One row of the table below. The path matters as much as the contents, because it decides which
// checker reads the file.
struct BrokenFile {
  std::string path;  // below assets/
  std::string contents;
  std::string expected;  // after "FILE:"
};

// Files the shipped ones do not stand on: the clips a controller reads and
// the controller a figure names.
void WriteNeighbours(const fs::path& assets) {
  // Output streams do not create folders, so each folder has to exist before its file is written.
  fs::create_directories(assets / "Animation/Clips/Broken");
  std::ofstream(assets / "Animation/Clips/Broken/Wave.clip") << "length 1.0\nrotate Spine1 0 0 5\n";
  fs::create_directories(assets / "Animation/Controllers");
  // About the least a controller can hold and still pass: one layer with one state. It names no
  // clips folder, so the broken clip beside it does not touch it.
  std::ofstream(assets / "Animation/Controllers/Soldier.controller") << "layer Base 1\nstate Idle\n";
}

TEST(AssetsCheck, BrokenFileOfEachKindIsNamedWithItsPlace) {
  // The places are worked out by hand from the contents. In "  MeshFilter { mesh = Blob }" the
  // word Blob begins at column 23; in "A 1\rB 2" the lone carriage return is column 4; after
  // "Cash" the missing value is reported at column 5, just past the word. Comment lines and blank
  // lines count as lines.
  const std::vector<BrokenFile> cases = {
      {"Texts/Broken.txt", "A 1\nCash\n", "2:5: Missing value for key Cash on line 2"},
      {"SharedData.txt", "A 1\rB 2\n", "1:4: No Line Feed (/n) after a Carriage Return (/r)"},
      {"Prefabs/Bad_Prefab.prefab", "object Bad_Prefab {\n  MeshFilter { mesh = Blob }\n}\n",
       "2:23: MeshFilter.mesh: no choice named \"Blob\" (Box, Sphere, Cylinder, Cone, Capsule, Plane)"},
      {"Scenes/Yard.scene", "object Yard {\n  Transform { position = 1 0 }\n}\n",
       "2:3: unknown component class \"Transform\""},
      {"PhysicMaterials/Mud.physicmaterial", "dynamicFriction = 0.5\nbounciness = lots\n",
       "2:14: bounciness wants a number, got \"lots\""},
      {"Materials/Odd.material", "color = 1 0 0\nshine = 2\n",
       "2:1: expected one of color, texture, lit, blendMode, receiveFog, twoSided, castShadows, found \"shine\""},
      {"Animation/Clips/Humanoid/Wave.clip", "length 1.0\n# a wave\nrotate Spine1 0 0 5\n",
       "3:1: keys come as time x y z"},
      {"Animation/Controllers/Lost.controller", "layer Base 1\nstate Idle\ntransition Idle Run 0.2 exit 0.9\n",
       "3:1: no state \"Run\" in the layer"},
      {"Animation/Controllers/Empty.controller", "float Speed\nlayer Base 1\n", "2:1: layer \"Base\" has no state"},
      {"Animation/Controllers/Mixed.controller", "layer Base 1\nstate Move blend X Y\n",
       "2:1: blend state \"Move\" has no motion"},
      {"Animation/Controllers/Bare.controller", "float Speed\n", "0:0: a controller needs a layer"},
      {"Animation/Figures/Knight.figure", "height 1.8\npart Head helmet 0.2 0.1 0.2 0 0.2 0\n",
       "2:1: no colour \"helmet\" yet"},
      {"Animation/Figures/Orphan.figure", "height 1.8\n\ncontroller Nobody\n",
       "3:1: no controller Nobody (../Controllers/Nobody.controller)"},
      {"Audio/Recipes/Odd.txt", "sound \"Audio/SFX/X\" length=0.1\nlayer wobble freq=1\n",
       "2:1: unknown waveform: wobble (sine, square, saw, triangle, noise, crackle)"},
      {"Input/InputConfig.txt", "\"Fire1\" keys NoSuchKey\n", "1:1: unknown key: NoSuchKey"},
      {"Localization/English (US) Twice.txt", "# texts\nPlayText = Play\nPlayText = Again\n",
       "3:1: the key PlayText is given twice; the first text is kept"},
      {"Localization/Glued.txt", "PlayText = Play\r\nQuitText=Quit\r\n", "2:1: no \" = \" between the key and the text"},
      {"Sprites/Early.txt", "round 0 0 1 1 1 #fff\n", "1:1: a shape before the first \"sprite\" line"},
      {"Sprites/Tall.txt", "sprite Tall 10 100000000\n",
       "1:1: write \"sprite <name> <width> <height>\" with sizes from 1 to 1020"},
      {"Sprites/Blob.txt", "sprite Dot 8 8\nblob 0 0 1 1\n", "2:1: unknown shape \"blob\""},
      {"Pictures/Bad.png", "not a picture", "0:0: cannot read the picture: unknown image type"},
      {"Fonts/Bad.ttf", "not a font, only words", "0:0: not a TrueType font"},
      {"Fonts/Empty-LICENSE.txt", "\n\n", "0:0: an empty licence"},
      {"Fonts/Binary-LICENSE.txt", "Copyright\nfree to copy\xff\xfe\n", "2:13: a licence is plain UTF-8 text"},
  };
  TestTempDir dir("broken-assets");
  const fs::path assets = dir.path() / "assets";
  WriteNeighbours(assets);
  for (const BrokenFile& broken : cases) {
    const fs::path file = assets / broken.path;
    fs::create_directories(file.parent_path());
    // Binary mode keeps the carriage returns and the bytes that are not UTF-8 exactly as the table
    // gives them; several expected columns depend on that.
    std::ofstream(file, std::ios::binary) << broken.contents;
    const ToolResult result = RunCheck(SplitAtSpaces({file.string()}));
    // The whole output is compared, so the tool must print exactly one line for one broken file,
    // with no summary and no second complaint.
    EXPECT_EQ(result.out, file.string() + ":" + broken.expected + "\n") << broken.path;
    EXPECT_EQ(result.code, 1) << broken.path;
  }
}

// A controller stands on every clip of the folder it names, so a broken clip
// is named at the controller's "clips" line with its own place.
TEST(AssetsCheck, ControllerNamesTheBrokenClipOfItsFolder) {
  TestTempDir dir("broken-clip");
  const fs::path assets = dir.path() / "assets";
  WriteNeighbours(assets);
  const fs::path controller = assets / "Animation/Controllers/Wavy.controller";
  std::ofstream(controller) << "# waves\nclips ../Clips/Broken\nlayer Base 1\nstate Wave Wave\n";
  const std::string clip = (assets / "Animation/Clips/Broken/Wave.clip").string();
  EXPECT_EQ(Check(controller),
            controller.string() + ":2:1: the clip Wave is broken: " + clip + ":2: keys come as time x y z");
  EXPECT_EQ(Check(assets / "Animation/Controllers/Soldier.controller"), "");
}

// The folder a controller reads its clips from and the controller a figure
// names are taken by the tree's path rules: nothing outside assets/ is read,
// neither by climbing with ".." nor through a link.
TEST(AssetsCheck, AnimationFilesReadNothingOutsideTheTree) {
  TestTempDir dir("animation-escape");
  const fs::path assets = dir.path() / "assets";
  WriteNeighbours(assets);
  // The targets outside the tree really exist and are well formed. From
  // assets/Animation/Controllers, three steps up lead to this very folder, so a refusal comes from
  // the path rules and not from a missing file.
  fs::create_directories(dir.path() / "Clips");
  std::ofstream(dir.path() / "Clips/Loose.clip") << "length 1\n";
  std::ofstream(dir.path() / "Outside.controller") << "layer Base 1\nstate Idle\n";
  fs::create_directory_symlink(dir.path() / "Clips", assets / "Animation/Clips/Linked");
  // A real folder inside the tree holding a linked file: checking the folder alone would let this
  // one through, so each clip has to be checked too.
  fs::create_directories(assets / "Animation/Clips/Mixed");
  fs::create_symlink(dir.path() / "Clips/Loose.clip", assets / "Animation/Clips/Mixed/Loose.clip");
  fs::create_directories(assets / "Animation/Figures");
  const struct {
    const char* path;
    const char* contents;
    const char* expected;
  } cases[] = {
      {"Animation/Controllers/Climb.controller", "clips ../../../Clips\nlayer Base 1\nstate Idle Loose\n",
       "1:1: cannot read the clips folder \"../../../Clips\": it climbs out of the assets folder"},
      {"Animation/Controllers/Root.controller", "clips /tmp\nlayer Base 1\nstate Idle\n",
       "1:1: cannot read the clips folder \"/tmp\": it is absolute"},
      {"Animation/Controllers/Link.controller", "clips ../Clips/Linked\nlayer Base 1\nstate Idle Loose\n",
       "1:1: cannot read the clips folder \"../Clips/Linked\": it leads out of the assets folder through a link"},
      {"Animation/Controllers/Mixed.controller", "clips ../Clips/Mixed\nlayer Base 1\nstate Idle Loose\n",
       "1:1: the clip Loose leads out of the assets folder through a link"},
      {"Animation/Figures/Thief.figure", "height 1.8\ncontroller ../../../Outside\n",
       "2:1: refused the controller ../../../Outside: ../Controllers/../../../Outside.controller climbs out of "
       "the assets folder"},
  };
  for (const auto& c : cases) {
    const fs::path file = assets / c.path;
    std::ofstream(file, std::ios::binary) << c.contents;
    EXPECT_EQ(Check(file), file.string() + ":" + c.expected) << c.path;
  }
  // Within the tree ".." is fine.
  std::ofstream(assets / "Animation/Figures/Soldier.figure") << "controller ../Controllers/Soldier\n";
  // A figure's controller name is taken from the Controllers folder and given its extension, as
  // the refusal above spells out. This one goes up to Animation and back down, and so stays inside
  // assets.
  EXPECT_EQ(Check(assets / "Animation/Figures/Soldier.figure"), "");
}

// --as names the kind of a file that lies outside its folder.
TEST(AssetsCheck, KindByNameForAFileOutsideItsFolder) {
  TestTempDir dir("as-kind");
  const std::string file = (dir.path() / "keys.txt").string();
  // Outside the asset folders this line reads as an ordinary data text, a key with a value, and
  // passes. Only the input checker looks at the key's name.
  std::ofstream(file) << "\"Fire1\" keys NoSuchKey\n";
  std::ostringstream out, err;
  EXPECT_EQ(datatool::Run({"check", file}, out, err), 0) << "a fine data text";
  // Fresh streams, so that the output compared below holds the second run alone.
  std::ostringstream forcedOut, forcedErr;
  EXPECT_EQ(datatool::Run({"check", "--as", "input", file}, forcedOut, forcedErr), 1);
  EXPECT_EQ(forcedOut.str(), file + ":1:1: unknown key: NoSuchKey\n");
}

// A modder's copy of the tree anywhere: the templates a file copies are
// found in the assets folder it lies in, and a broken one is named.
TEST(AssetsCheck, TemplatesComeFromTheCheckedFilesOwnAssetsFolder) {
  TestTempDir dir("mod");
  const fs::path top = dir.path();
  fs::create_directories(top / "assets/Prefabs/Mod");
  fs::create_directories(top / "assets/Scenes");
  std::ofstream(top / "assets/Prefabs/Mod/Crate_Prefab.prefab") << "object Crate_Prefab {\n  MeshFilter { mesh = Box }\n}\n";
  std::ofstream(top / "assets/Prefabs/Mod/Bad_Prefab.prefab") << "object Bad_Prefab {\n  MeshFilter { mesh = Blob }\n}\n";
  std::ofstream(top / "assets/Scenes/Yard.scene") << "instance Prefabs/Mod/Crate_Prefab { position = 1 0 1 }\n";
  std::ofstream(top / "assets/Scenes/Ruin.scene") << "object Ruin {\n  instance Prefabs/Mod/Bad_Prefab\n}\n";
  // Read before any check and compared at the end, rather than with a fixed path, because the
  // folder is shared by the whole process and depends on which tests ran earlier.
  const std::string game = Paths::AssetsDir();

  EXPECT_EQ(Check(top / "assets/Scenes/Yard.scene"), "");
  // Two places in one message: 2:12 is where the template's path begins in the scene, after two
  // spaces and "instance ", and 2:23 is the bad mesh name inside the template, whose path is given
  // from the assets folder.
  EXPECT_EQ(Check(top / "assets/Scenes/Ruin.scene"),
            (top / "assets/Scenes/Ruin.scene").string() +
                ":2:12: the template Prefabs/Mod/Bad_Prefab is broken: Prefabs/Mod/Bad_Prefab.prefab:2:23: "
                "MeshFilter.mesh: no choice named \"Blob\" (Box, Sphere, Cylinder, Cone, Capsule, Plane)");
  // Compared after a check that passed and one that failed, so the folder has to be put back on
  // both ways out. Left switched, later lookups in this process would read the temporary tree.
  EXPECT_EQ(Paths::AssetsDir(), game) << "the game's own folder is back after the check";
}

}  // namespace
}  // namespace gorvak::test
