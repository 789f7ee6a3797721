// gorvak-data, run in-process: the tool's library is linked into this test.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AircraftChecks.h"
#include "Checkers.h"
#include "DataTool.h"
#include "DestructibleNames.h"
#include "ShotNames.h"
#include "WeaponNames.h"
#include "data/DataDictionary.h"
#include "data/TextLoader.h"
#include "platform/text/TextFile.h"
#include "ArmourNames.h"
#include "VehicleNames.h"
#include "TestTempDir.h"

namespace gorvak::datatool {
namespace {

// What one run of the tool leaves behind: its exit code and the two streams, kept apart because
// check reports problems on out while dump and save put their messages on err.
struct Result {
  int code;
  std::string out;
  std::string err;
};

// Runs the tool without a process of its own. The arguments start at the command, with no program
// name before it.
Result RunTool(std::vector<std::string> args) {
  std::ostringstream out, err;
  int code = Run(args, out, err);
  return {code, out.str(), err.str()};
}

// Writes a file into the test temp directory and returns its path. Binary mode keeps \r\n and lone
// \r bytes as given, which the line and column checks depend on. The stream closes on return, so
// the tool reads complete contents. The prefix becomes part of the file name, so a file made here
// can't be recognised by a bare name such as SharedData.txt.
std::string WriteFile(const std::string& name, const std::string& contents) {
  std::string path = testing::TempDir() + "gorvak_data_tool_" + name;
  std::ofstream file(path, std::ios::binary);
  file << contents;
  return path;
}

// Dictionaries are printed as arrays of key and value pairs, which keeps the order of the text.
// The kind stands beside each value, so 1.0 must print as 1.0 and 0.1 shows its nine float digits.
// A Set_Begin to Set_End block comes out as a DICT, like the bracketed form.
TEST(GorvakData, DumpPrintsTypedJson) {
  std::string path = WriteFile("dump.txt",
                               "B true\r\nI 5\r\nF 2.5\r\nG 0.1\r\nH 1.0\r\nS two words\r\n"
                               "L [1,x]\r\nD [#a:1,#b:[#c:2]]\r\nSet_Begin\r\nK 3\r\nSet_End\r\n");
  Result r = RunTool({"dump", path});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            R"({"DICT":[["B",{"BOOL":true}],["I",{"INT":5}],["F",{"FLOAT":2.5}],)"
            R"(["G",{"FLOAT":0.100000001}],["H",{"FLOAT":1.0}],["S",{"STRING":"two words"}],)"
            R"(["L",{"LIST":[{"INT":1},{"STRING":"x"}]}],)"
            R"(["D",{"DICT":[["a",{"INT":1}],["b",{"DICT":[["c",{"INT":2}]]}]]}],)"
            R"(["Set",{"DICT":[["K",{"INT":3}]]}]]})"
            "\n");
}

// The printed digits must give back the same float bits. 16777217 is 2^24 + 1, which a float can't
// hold, and 3.4028235e38 is the largest finite float, so both test rounding at an edge.
TEST(GorvakData, DumpFloatsReadBackExactly) {
  std::string path = WriteFile("floats.txt", "A 0.3333333333\nB 16777217.0\nC 1e-7\nD 3.4028235e38\n");
  Result r = RunTool({"dump", path});
  ASSERT_EQ(r.code, 0);
  nlohmann::json json = nlohmann::json::parse(r.out);
  DataDictionary dictionary;
  const std::string text = ReadWholeFile(path);
  TextLoader::LoadText(text, dictionary);
  for (const auto& pair : json["DICT"]) {
    // JSON numbers are read as double first, then narrowed. The comparison below is exact, with no
    // tolerance.
    float back = static_cast<float>(pair[1]["FLOAT"].get<double>());
    EXPECT_EQ(back, dictionary[pair[0].get<std::string>()].f());
  }
}

TEST(GorvakData, DumpOnErrorPrintsWhatWasReadAndTheMessageFirst) {
  std::string path = WriteFile("bad.txt", "A 1\r\nL [1,2\r\nC 3\r\n");
  Result r = RunTool({"dump", path});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, R"({"DICT":[["A",{"INT":1}],["L",{"LIST":[{"INT":1},{"INT":2}]}]]})" "\n");
  std::string firstLine = r.err.substr(0, r.err.find('\n'));
  // The excerpt starts ten characters before the place of the error, at the space after A, hence
  // the two spaces in a row. Its line breaks are written as \r\n in plain characters, so the
  // message stays on one line.
  EXPECT_EQ(firstLine, "Did not read ] in the following  1\\r\\nL [1,2\\r\\nC 3\\r\\n");
  // "L [1,2" is six characters long, so column 7 is the place where the bracket was expected.
  EXPECT_NE(r.err.find(path + ":2:7"), std::string::npos);
}

// An empty file is a valid, empty dictionary. The byte E9 is not valid UTF-8 by itself, so the
// output holds the replacement character U+FFFD (EF BF BD) in its place, and the dump still
// succeeds.
TEST(GorvakData, DumpEmptyAndInvalidUtf8) {
  EXPECT_EQ(RunTool({"dump", WriteFile("empty.txt", "")}).out, "{\"DICT\":[]}\n");
  Result r = RunTool({"dump", WriteFile("latin1.txt", "S caf\xE9\n")});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "{\"DICT\":[[\"S\",{\"STRING\":\"caf\xEF\xBF\xBD\"}]]}\n");
}

TEST(GorvakData, ByteOrderMarkIsSkipped) {
  // The literal is split because A is a hex digit: written in one piece, \xBF would take it in as
  // part of the escape. If the mark were not skipped, it would become part of the first key.
  Result r = RunTool({"dump", WriteFile("bom.txt", "\xEF\xBB\xBF" "A 1\n")});
  EXPECT_EQ(r.out, "{\"DICT\":[[\"A\",{\"INT\":1}]]}\n");
}

// SaveList sets both which keys are written and their order, so Other and SaveList itself are left
// out. The spaces around the value of Name are gone, and lines end in \r\n although the input used
// \n.
TEST(GorvakData, SaveWithOwnSaveList) {
  std::string path = WriteFile("save.txt",
                               "Cash 100\nVolume 1.0\nName  x y \nSaveList [Name,Cash,Volume]\nOther 1\n");
  Result r = RunTool({"save", path});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "Name x y\r\nCash 100\r\nVolume 1.0\r\n");
}

// Keys on the command line serve as the save list, in the order given. The missing Z is reported
// on err and skipped without failing the run. Values are written anew from the parsed data, so
// 2.50 becomes 2.5.
TEST(GorvakData, SaveWithKeysAndAMissingOne) {
  std::string path = WriteFile("keys.txt", "A 1\nB [#x:2.50]\n");
  Result r = RunTool({"save", path, "B", "Z", "A"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "B [#x:2.5]\r\nA 1\r\n");
  EXPECT_NE(r.err.find("TextLoader::saveText, property Z was not found in given dictionary!"),
            std::string::npos);
}

// With neither keys nor a SaveList entry there is nothing to choose from, so the run fails and out
// stays empty.
TEST(GorvakData, SaveWithoutSaveList) {
  Result r = RunTool({"save", WriteFile("nolist.txt", "A 1\n")});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "TextLoader::saveText, no save list was given or found\n");
}

// No output at all means success, also for more than one file.
TEST(GorvakData, CheckPassesSilently) {
  Result r = RunTool({"check", WriteFile("ok1.txt", "A 1\n"), WriteFile("ok2.txt", "B [x]\n")});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

// A failing file does not stop the run: the files after it are still checked, and the good one
// adds no line. In bad1 the value is missing right after the four letters of Cash, at column 5; in
// bad2 the lone \r is the fourth character. A file that can't be read has no place to point at, so
// it gets 0:0.
TEST(GorvakData, CheckPrintsOneLinePerFailingFile) {
  std::string good = WriteFile("good.txt", "A 1\n");
  std::string bad1 = WriteFile("bad1.txt", "A 1\nCash\r\nMission 1\r\n");
  std::string bad2 = WriteFile("bad2.txt", "A 1\rB 2\n");
  std::string missing = testing::TempDir() + "gorvak_data_tool_missing.txt";
  Result r = RunTool({"check", bad1, good, bad2, missing});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, bad1 + ":2:5: Missing value for key Cash on line 2\n" + bad2 +
                       ":1:4: No Line Feed (/n) after a Carriage Return (/r)\n" + missing +
                       ":0:0: cannot read the file: No such file or directory\n");
}

// The excerpt in this message contains line breaks. They are printed as the two characters \n, and
// the one real line break ends the report.
TEST(GorvakData, CheckMessagesStayOnOneLine) {
  std::string bad = WriteFile("multiline.txt", "L [1\nB 2\n");
  Result r = RunTool({"check", bad});
  EXPECT_EQ(r.out, bad + ":1:5: Did not read ] in the following L [1\\nB 2\\n\n");
}

// The kind follows from the path alone; the files need not exist. The extension is compared
// without regard to case (Logo.PNG), and a dot in a folder name is no extension. A folder counts
// as assets by its whole name, so my-assets does not, and with two assets folders in a path the
// inner one decides.
TEST(GorvakData, CheckerTable) {
  EXPECT_EQ(CheckerForPath("Globals.TXT").kind, "data");
  EXPECT_EQ(CheckerForPath("dir.v2/noextension").kind, "data");
  // Kinds that share ".txt" go by the folder below assets/, wherever the
  // tree lies and also when the check runs inside it.
  const std::vector<std::pair<std::string, std::string>> byFolder = {
      {"assets/Texts/Globals.txt", "globals"},
      {"assets/Texts/Other.txt", "data"},
      {"assets/SharedData.txt", "shareddata"},
      {"/home/mod/assets/Input/InputConfig.txt", "input"},
      {"assets/Audio/Recipes/Weapons.txt", "soundrecipe"},
      {"./Localization/English (US).txt", "localization"},
      {"Sprites/Gorvak2Icons.txt", "spritesheet"},
      {"assets/Sprites/Notes.md", "data"},
      {"my-assets/Input/InputConfig.txt", "data"},
      {"assets/Mod/assets/Input/Keys.txt", "input"},
      {"assets/Animation/Clips/Humanoid/Idle.clip", "clip"},
      {"assets/Animation/Figures/Gorvak.figure", "figure"},
      {"assets/Pictures/Logo.PNG", "picture"},
      // Outside any assets/ tree a copy goes by its own name.
      {"/tmp/mod/SharedData.txt", "shareddata"},
      {"/tmp/mod/Notes.txt", "data"},
      {"/tmp/mod/assets/Texts/SharedData.txt", "data"},
  };
  for (const auto& [path, kind] : byFolder) EXPECT_EQ(CheckerForPath(path).kind, kind) << path;
  ASSERT_NE(CheckerByKind("data"), nullptr);
  EXPECT_EQ(CheckerByKind("nothing"), nullptr);
  // An unknown kind is a mistake in the command, so the code is 2 and not the 1 of a failed check.
  Result r = RunTool({"check", "--as", "nothing", "x"});
  EXPECT_EQ(r.code, 2);
  // A kind given with --as is used whatever the file name ends in.
  Result forced = RunTool({"check", "--as", "data", WriteFile("forced.json", "A 1\n")});
  EXPECT_EQ(forced.code, 0);
}

// Changes one weapon name in a copy of the shipped text and expects the exact place of the
// misspelt value. The name is looked up among the Weapons entries of the same text.
TEST(GorvakData, AMisspeltEnemyWeaponInACopyOfTheSharedDataIsNamed) {
  const std::filesystem::path shipped = std::filesystem::path(GORVAK_DEFAULT_ASSETS_DIR) / "SharedData.txt";
  std::ifstream in(shipped, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The search starts at the Characters set and includes the line break before the name, so entry
  // is the offset of that break, one before the start of the line. The line and column below are
  // computed from this.
  const std::size_t entry = text.find("\nEnemySwat [", text.find("Characters_Begin"));
  ASSERT_NE(entry, std::string::npos);
  const std::size_t weapon = text.find("#weapon:EnemyShotgun", entry);
  // The weapon must be found before the end of the entry's own line, otherwise a later character
  // would be changed. A failed search gives npos, which fails here as well.
  ASSERT_LT(weapon, text.find('\n', entry + 1));
  text.replace(weapon, std::string("#weapon:EnemyShotgun").size(), "#weapon:EnemyShotgn");
  // A folder of its own lets the copy be called exactly SharedData.txt. Outside an assets tree
  // that name is what selects the shareddata checker.
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "gorvak_data_tool_copy";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "SharedData.txt").string();
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // tool opens it.
  std::ofstream(path, std::ios::binary) << text;
  const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(entry) + 1, '\n'));
  // No + 1 is needed for the 1-based column, as entry lies one before the line start: a value
  // right at the start of the line would give 1.
  const int column = static_cast<int>(text.find("EnemyShotgn", entry) - entry);
  Result r = RunTool({"check", path});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, path + ":" + std::to_string(line) + ":" + std::to_string(column) +
                       ": Characters/EnemySwat: weapon EnemyShotgn is not in Weapons\n");
}

TEST(GorvakData, CheckRefusesATemplateNestedTooDeep) {
  // 20,000 objects, one inside the other: once enough to overflow the stack.
  std::string text;
  for (int i = 1; i <= 20000; ++i) text += "object L" + std::to_string(i) + " {\n";
  for (int i = 0; i < 20000; ++i) text += "}\n";
  const std::string path = WriteFile("deep.prefab", text);
  Result r = RunTool({"check", path});
  EXPECT_EQ(r.code, 1);
  // Depth 64 is still accepted; the 65th object is refused, and one report is printed for the
  // whole file.
  EXPECT_EQ(r.out, path + ":65:12: objects nest more than 64 deep here (\"L65\")\n");
}

// Runs check on the .txt files directly inside Texts, with the kind their paths select. Folders
// below it are not entered.
TEST(GorvakData, EveryShippedDataTextParses) {
  std::filesystem::path texts = std::filesystem::path(GORVAK_DEFAULT_ASSETS_DIR) / "Texts";
  int checked = 0;
  for (const auto& file : std::filesystem::directory_iterator(texts)) {
    if (file.path().extension() != ".txt") continue;
    Result r = RunTool({"check", file.path().string()});
    EXPECT_EQ(r.code, 0) << r.out;
    ++checked;
  }
  // Without this an empty folder would pass, since the loop would have nothing to check.
  EXPECT_GE(checked, 1);
}

// The globals text holds what the game mirrors: a missing key or a key of
// the wrong kind is named at its line, as start-up would stop on it.
TEST(GorvakData, CheckGlobalsNamesAMissingOrMistypedKey) {
  const std::string globals =
      test::ReadTestFile(std::filesystem::path(GORVAK_DEFAULT_ASSETS_DIR) / "Texts" / "Globals.txt");
  // The unchanged text has to pass first, so that a problem found below must come from the edit.
  EXPECT_FALSE(CheckGlobalsFile("Globals.txt", globals));

  // Returns a copy of the globals with the start of one line replaced. The line break in the
  // search ties the match to the start of a line, and at + 1 leaves that break in place. What
  // follows the replaced piece stays on the line.
  const auto replaced = [&globals](const std::string& line, const std::string& by) {
    std::string changed = globals;
    const std::size_t at = changed.find("\n" + line);
    EXPECT_NE(at, std::string::npos) << line;
    changed.replace(at + 1, line.size(), by);
    return changed;
  };
  // The new piece ends in //, which turns the old value behind it into a comment. The key is left
  // with the INT 1 where a FLOAT is wanted.
  const std::optional<CheckProblem> mistyped = CheckGlobalsFile("Globals.txt", replaced("SFXVolume ", "SFXVolume 1 //"));
  ASSERT_TRUE(mistyped);
  EXPECT_EQ(mistyped->message, "SFXVolume: FLOAT wanted, got INT");
  // The edit adds no line break, so the line can be looked up in the unchanged text.
  EXPECT_EQ(mistyped->line, LineOfKey(globals, "SFXVolume"));
  EXPECT_GT(mistyped->line, 1);

  const std::optional<CheckProblem> missing = CheckGlobalsFile("Globals.txt", replaced("Cash ", "Money "));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->message, "the key Cash is missing");
  // A key that is not there has no line to point at, so the line is 0.
  EXPECT_EQ(missing->line, 0);

  // The name written here carries the temp prefix and lies outside an assets tree, so the kind has
  // to be given with --as.
  const std::string path = WriteFile("Texts_Globals.txt", replaced("MedalProgression ", "MedalProgression 1 //"));
  Result r = RunTool({"check", "--as", "globals", path});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("MedalProgression: DICT wanted, got INT"), std::string::npos) << r.out;
}

// The sets that fill records are checked against the records' tables: a
// value the game would refuse when it fills the record is named at the
// entry's line; keys no record has stay allowed.
TEST(GorvakData, CheckSharedDataNamesAValueARecordRefuses) {
  const std::string shared = test::ReadTestFile(std::filesystem::path(GORVAK_DEFAULT_ASSETS_DIR) / "SharedData.txt");
  // The shipped text must pass before the edits below can prove anything.
  EXPECT_FALSE(CheckSharedDataFile("SharedData.txt", shared));

  struct Case {
    // The set whose _Begin line the search for the entry starts from.
    std::string set;
    std::string entry;  // the entry that gets the value
    std::string value;  // added at the end of its dictionary, where it wins
    // How the message must begin; empty when the change has to be accepted.
    std::string message;
  };
  // Covers values of the wrong kind, a name that is no enum value and a list with too few numbers.
  // An INT is taken neither for a float nor for a bool: #fov:60 and #mouseLookX:1 are both
  // refused. The key notAField is in no record, so its value doesn't matter.
  const Case cases[] = {
      {"Cameras", "Default", ",#fov:60", "Cameras/Default: fov: Got uninitialized float"},
      {"Cameras", "Default", ",#state:Orbit", "Cameras/Default: state: Requested value 'Orbit' was not found."},
      {"Cameras", "Default", ",#lookAtOffset:[0.0,1.0]", "Cameras/Default: lookAtOffset: Index was out of range."},
      {"CameraMouseSettings", "Default", ",#mouseLookX:1", "CameraMouseSettings/Default: mouseLookX: Got uninitialized bool"},
      {"Missions", "Mission1", ",#targetAmount:ten", "Missions/Mission1: targetAmount: Got uninitialized int"},
      {"Missions", "Mission1", ",#notAField:ten", ""},
      {"Spawners", "SwatSquad", ",#amount:five", "Spawners/SwatSquad: amount: Got uninitialized int"},
      {"Spawners", "HiddenPackage", ",#rotation:Sideways", "Spawners/HiddenPackage: rotation: Requested value 'Sideways' was not found."},
  };
  for (const Case& c : cases) {
    std::string changed = shared;
    // Entry names repeat between sets, as Default does in Cameras and CameraMouseSettings, so the
    // search begins at the wanted set.
    const std::size_t begin = changed.find(c.set + "_Begin");
    ASSERT_NE(begin, std::string::npos) << c.set;
    const std::size_t at = changed.find("\n" + c.entry + " [", begin);
    ASSERT_NE(at, std::string::npos) << c.entry;
    const std::size_t close = changed.find("]\n", at + 1);
    // The first "]\n" after the entry's start must be the end of that same line. If the line ended
    // in another way, the value would land in a later entry.
    ASSERT_LT(close, changed.find('\n', at + 1) + 1) << c.entry << " does not end its line with ]";
    // Inserting before the bracket puts the value inside the dictionary: "[#a:1]" with ",#fov:60"
    // becomes "[#a:1,#fov:60]".
    changed.insert(close, c.value);
    const std::optional<CheckProblem> problem = CheckSharedDataFile("SharedData.txt", changed);
    if (c.message.empty()) {
      EXPECT_FALSE(problem) << problem->message;
      continue;
    }
    ASSERT_TRUE(problem) << c.value;
    EXPECT_EQ(problem->message.substr(0, c.message.size()), c.message);
    // at is the line break before the entry and the insertion lies behind it, so counting breaks
    // up to and including at, plus 1, gives the entry's line.
    EXPECT_EQ(problem->line, 1 + static_cast<int>(std::count(changed.begin(), changed.begin() + static_cast<long>(at) + 1, '\n')));
  }
}

// Each case changes one line of the shipped text in memory and expects the full message with its
// line and column, or no problem at all. The path handed to the checker stays that of the shipped
// file.
TEST(GorvakData, CheckSharedDataResolvesTheNamesOfWeaponsAndExplosives) {
  const std::string file = (std::filesystem::path(GORVAK_DEFAULT_ASSETS_DIR) / "SharedData.txt").string();
  const std::string shared = test::ReadTestFile(file);
  EXPECT_FALSE(CheckSharedDataFile(file, shared));

  struct Case {
    std::string entry;  // the line that changes, by its start
    std::string from;   // replaced by to, once, on that line
    std::string to;
    std::string message;
    // The first match on the line counts, so the text must be long enough not to occur earlier in
    // it.
    std::string column;  // the text the column points at, "" for column 1
  };
  // Some names stand for a longer one: Prefab Bazooka means the template Weapons/Bazooka_Prefab.
  // The Mine case inserts a line before Grenade, and the problem is then expected on the inserted
  // line.
  const Case cases[] = {
      {"AK47 [", "#Projectile:AK47", "#Projectile:AK74", "Weapons/AK47: Projectile AK74 names no Projectiles entry",
       "AK74"},
      {"Rpg [", "#Prefab:Rpg", "#Prefab:Bazooka", "Weapons/Rpg: Prefab Bazooka names no template Weapons/Bazooka_Prefab",
       "Bazooka"},
      {"EnemyRifle [", "#MuzzleFlash:Rifle", "#MuzzleFlash:Laser",
       "Weapons/EnemyRifle: MuzzleFlash Laser names no template Effects/LaserMuzzleFlash_Prefab", "Laser"},
      {"Remington [", "#Shell:Shotgun", "#Shell:Brass",
       "Weapons/Remington: Shell Brass names no template Effects/BrassShell_Prefab", "Brass"},
      {"Magnum [", "#Sound:MagnumFire", "#Sound:MagnumBang",
       "Weapons/Magnum: Sound MagnumBang names no sound recipe Audio/SFX/Weapons/MagnumBang_SFX", "MagnumBang"},
      {"DesertEagle [", "#Ammo:12,", "", "Weapons/DesertEagle: the key Ammo is missing", ""},
      {"AK47 [", "#Rof:0.1", "#Rof:1", "Weapons/AK47: Rof: FLOAT wanted, got INT", "1,"},
      {"Grenade [#rof", "#sound:GrenadeThrow", "#sound:GrenadeToss",
       "Explosives/Grenade: sound GrenadeToss names no sound recipe Audio/SFX/Weapons/GrenadeToss_SFX", "GrenadeToss"},
      {"Grenade [#rof", "Grenade [", "Mine [#rof:1.0,#ammo:1,#sound:GrenadeThrow]\nGrenade [",
       "Explosives/Mine: the kind thrown names no Projectiles entry Mine", ""},
      // The names that mean "nothing here" resolve.
      {"AK47 [", "#Shell:Rifle", "#Shell:None", "", ""},
      {"EnemyPistol [", "#Prefab:DesertEagle", "#Prefab:ModelAvailable", "", ""},
  };
  for (const Case& c : cases) {
    // Puts the replacement text into any failure message, as the checks below don't say which case
    // they belong to.
    SCOPED_TRACE(c.to);
    std::string changed = shared;
    // AK47 and Grenade also name entries of other sets, so the search starts at the set that is
    // meant: Explosives for Grenade, Weapons for the others.
    const std::size_t start = changed.find("\n" + c.entry, c.entry.starts_with("Grenade") ? changed.find("Explosives_Begin")
                                                                                          : changed.find("Weapons_Begin"));
    ASSERT_NE(start, std::string::npos);
    const std::size_t at = changed.find(c.from, start);
    // The piece to change must lie on the entry's own line.
    ASSERT_LT(at, changed.find('\n', start + 1));
    changed.replace(at, c.from.size(), c.to);
    const std::optional<CheckProblem> problem = CheckSharedDataFile(file, changed);
    if (c.message.empty()) {
      EXPECT_FALSE(problem) << problem->message;
      continue;
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, c.message);
    const int line = 2 + static_cast<int>(std::count(changed.begin(), changed.begin() + static_cast<long>(start), '\n'));
    EXPECT_EQ(problem->line, line);
    const std::size_t lineStart = start + 1;
    // Problems that concern the entry as a whole, such as a missing key, are placed at column 1.
    const int column = c.column.empty() ? 1 : static_cast<int>(changed.find(c.column, lineStart) - lineStart) + 1;
    EXPECT_EQ(problem->column, column);
  }

  // The tool prints the place as FILE:LINE:COLUMN.
  std::string broken = shared;
  // 16 is the length of "#Projectile:AK47". The first match in the text is the one that changes.
  broken.replace(broken.find("#Projectile:AK47"), 16, "#Projectile:AK74");
  const std::string path = WriteFile("SharedData.txt", broken);
  const Result r = RunTool({"check", "--as", "shareddata", path});
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.out.find(path + ":"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Projectile AK74 names no Projectiles entry"), std::string::npos) << r.out;
}

// Shots and blasts refer to templates, sound recipes and entries of other sets, and some of their
// numbers must be above 0. Each case breaks one such rule.
TEST(GorvakData, CheckSharedDataResolvesTheNamesOfShotsAndBlasts) {
  const std::string path = std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/SharedData.txt";
  const std::string shared = test::ReadTestFile(path);
  ASSERT_FALSE(CheckSharedDataFile(path, shared));

  struct Case {
    // Searched from the start of the whole text, so it must be long enough for its first match to
    // be the intended one.
    std::string from;  // a piece of the shipped text
    std::string to;    // what it becomes
    std::string message;
    std::string value;  // the column is that of this piece of the changed line ("" column 1)
  };
  // Several pieces run on into the next line to pick out one entry: the "\nGrenade" marks the line
  // before it, that of RpgRocket. In the values, "0.0]" keeps its bracket because a plain 0.0
  // would already match inside 80.0. The number after a sound's underscore must be whole and at
  // least 2, and _4 asks for a recipe numbered 3, one below it.
  const Case cases[] = {
      {"RpgRocket [#prefab:RpgRocket,", "RpgRocket [#prefab:Rpgrocket,",
       "Projectiles/RpgRocket: prefab Rpgrocket names no template Prefabs/Projectiles/Rpgrocket_Prefab", "Rpgrocket"},
      {"#explosion:Default,#areaDamage:Small]\nGrenade", "#explosion:Defualt,#areaDamage:Small]\nGrenade",
       "Projectiles/RpgRocket: explosion Defualt names no Explosions entry", "Defualt"},
      {"#areaDamage:Large]", "#areaDamage:Larger]", "Projectiles/Bomb: areaDamage Larger names no AreaDamage entry",
       "Larger"},
      {"Projectiles_Begin\n", "Projectiles_Begin\nLaser [#prefab:DefaultBullet,#speed:900.0]\n",
       "Projectiles/Laser: no behaviour flies Laser", ""},
      {"AK47 [#prefab:DefaultBullet,#speed:450.0,#damage:12.0,#strength:0.6,#lifetime:1.5]",
       "AK47 [#prefab:DefaultBullet,#speed:450.0,#damage:12.0,#strength:0.6,#lifetime:0.0]",
       "Projectiles/AK47: lifetime must be above 0", "0.0]"},
      {"RicochetGlass [#prefab:GlassShards,", "RicochetGlass [#prefab:GlassShard,",
       "Impacts/RicochetGlass: prefab GlassShard names no template Prefabs/Effects/GlassShard_Prefab", "GlassShard,"},
      {"#sound:WoodImpact_3]", "#sound:WoodImpact_4]",
       "Impacts/RicochetWood: the sound WoodImpact_4 needs the recipe Audio/SFX/Effects/WoodImpact3_SFX", "WoodImpact_4"},
      {"#sound:Ricochet_3]", "#sound:Ricochet_1]", "Impacts/RicochetConcrete: the sound Ricochet_1 needs 2 or more",
       "Ricochet_1"},
      {"#sound:ExplosionSmall_3,", "#sound:ExplosionSmall_three,",
       "Explosions/DefaultSmall: the sound ExplosionSmall_three needs a whole number", "ExplosionSmall_three"},
      {"#range:60.0,#shake:3.0]", "#range:0.0,#shake:3.0]", "Explosions/Default: a shake needs a range above 0",
       "0.0,#shake"},
      {"Small [#damage:80.0,#strength:5.0,#start:1.5,#end:7.0,#lifeTime:0.25]",
       "Small [#damage:80.0,#strength:5.0,#start:1.5,#end:7.0,#lifeTime:0.0]", "AreaDamage/Small: lifeTime must be above 0",
       "0.0]"},
      {"EnemyHitLQ [", "EnemyHitLowQ [", "Impacts needs the entry EnemyHitLQ", ""},
      {"#lifetime:1.5]\nMagnum", "#lifetime:fast]\nMagnum", "Projectiles/DesertEagle: lifetime: Got uninitialized float",
       ""},
  };
  for (const Case& c : cases) {
    std::string changed = shared;
    const std::size_t at = changed.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    changed.replace(at, c.from.size(), c.to);
    const std::optional<CheckProblem> problem = CheckSharedDataFile(path, changed);
    ASSERT_TRUE(problem) << c.to;
    // Compares the beginning, so the checker may add more text after it.
    EXPECT_EQ(problem->message.substr(0, c.message.size()), c.message) << problem->message;
    ASSERT_GT(problem->line, 0) << c.to;
    std::size_t lineStart = 0;
    for (int line = 1; line < problem->line; ++line) lineStart = changed.find('\n', lineStart) + 1;
    const std::string line = changed.substr(lineStart, changed.find('\n', lineStart) - lineStart);
    // Searches just the line the checker named, so a wrong line shows up here as a wrong column.
    const int column = c.value.empty() ? 1 : static_cast<int>(line.find(c.value)) + 1;
    EXPECT_EQ(problem->column, column) << c.to << " on " << line;
  }
}

// Code 2 means the command itself was wrong: no command, an unknown one or the wrong number of
// arguments. Code 1 means that the command was fine but its input failed, as with a directory in
// place of a file. Asking for help is no error.
TEST(GorvakData, UsageErrors) {
  EXPECT_EQ(RunTool({}).code, 2);
  EXPECT_EQ(RunTool({"frobnicate"}).code, 2);
  EXPECT_EQ(RunTool({"dump"}).code, 2);
  EXPECT_EQ(RunTool({"dump", "a", "b"}).code, 2);
  EXPECT_EQ(RunTool({"check"}).code, 2);
  EXPECT_EQ(RunTool({"help"}).code, 0);
  EXPECT_EQ(RunTool({"dump", testing::TempDir()}).code, 1);  // a directory
}

}  // namespace
}  // namespace gorvak::datatool
