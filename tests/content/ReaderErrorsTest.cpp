// Every reader of the game's texts reports its faults as a TextError, so one
// catch and one way of printing the place serve them all.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "startup/GameClasses.h"
#include "data/DataDictionary.h"
#include "data/TextLoader.h"
#include "platform/animation/ClipFile.h"
#include "platform/animation/ControllerFile.h"
#include "platform/animation/FigureDescription.h"
#include "platform/app/HostServices.h"
#include "platform/core/GameObject.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/input/InputConfig.h"
#include "platform/input/InputScript.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/MaterialFiles.h"
#include "platform/resources/PhysicMaterialFiles.h"
#include "platform/text/TextError.h"

namespace gorvak::test {
namespace {

TEST(ReaderErrorsTest, EveryReaderFaultIsATextErrorWithItsPlace) {
  RegisterHostClasses();
  RegisterGameClasses();
  const struct {
    const char* reader;
    std::function<void()> read;
    int line;
  } cases[] = {
      {"data text", [] { DataDictionary d; TextLoader::LoadText("A 1\nCash\n", d); }, 2},
      {"template", [] { ContentFiles::ReadTemplate("object A {\n  Nothing { }\n}\n", "A.prefab"); }, 2},
      {"scene", [] { ContentFiles::ReadScene("object A {\n\n  position = 1\n}\n", "A.scene"); }, 3},
      {"physic material", [] { PhysicMaterialFiles::Read("bounciness = lots\n", "M.physicmaterial", "M"); }, 1},
      {"material", [] { MaterialFiles::Read("\nshine = 2\n", "M.material", "M"); }, 2},
      {"clip", [] { ParseClip("length 1\nlength nan\n", "W.clip", "W"); }, 2},
      {"controller", [] { ParseController("float Speed\nfloat Speed\n", "C.controller"); }, 2},
      {"figure", [] { ParseFigure("height -1\n", "F.figure", "F"); }, 1},
      {"sound recipe", [] { ParseSoundRecipes("sound \"A\"\nlayer wobble\n", "r.txt"); }, 2},
      {"input configuration", [] { InputConfig::Parse("\n\n\"Fire1\" key Nope\n", "in.txt"); }, 3},
      {"input script", [] { InputScript::Parse("5 jump A\n", "run.txt"); }, 1},
  };
  for (const auto& c : cases) {
    // Only a TextError is caught. A reader that throws anything else leaves the loop and fails the
    // test, which is what holds all of them to the one type.
    try {
      c.read();
      // Reached only when nothing was thrown. The failure is recorded without stopping, so the
      // remaining readers are still tried.
      ADD_FAILURE() << c.reader << " took a broken text";
    } catch (const TextError& e) {
      EXPECT_EQ(e.line(), c.line) << c.reader << ": " << e.what();
      EXPECT_FALSE(e.message().empty()) << c.reader;
    }
  }
}

}  // namespace
}  // namespace gorvak::test
