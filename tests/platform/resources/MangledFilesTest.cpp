// Whatever a designer's editor leaves in a file, the readers either load it
// or report a mistake with a place inside the file; they never crash, loop
// or read past the text. Run under the sanitizers to see the last two.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/TestLayers.h"
#include "platform/app/HostServices.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/MaterialFiles.h"
#include "platform/resources/PhysicMaterialFiles.h"

namespace gorvak::test {
namespace {

const char kTemplate[] = R"(// A lamp.
object Lamp_Prefab {
  layer = Destructibles; position = 1 2 3; rotation = 0 90 0
  MeshFilter { mesh = Cylinder }
  MeshRenderer { color = #2f3336; castShadows = false }
  BoxCollider { size = 1 2 1; center = 0 0.5 0; friction = 0.3 }
  object "Lamp Head" {
    scale = 3.2 0.067 1.6
    MeshFilter { vertices = [0, 0, 0, 1, 0, 0, 0, 1, 0]; triangles = [0, 1, 2] }
    Light { color = 1 0.9 0.7 1; shadows = None }
  }
}
)";

const char kSurface[] = "dynamicFriction = 0.8\nbounciness = 0.1 // soft\nfrictionCombine = Maximum\n";
const char kLook[] = "color = #5a5a5a80\nlit = false\nblendMode = Additive\n";

// A small random source of the test's own, so every run mangles alike.
class Dice {
 public:
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  std::size_t Below(std::size_t n) { return n ? Next() % n : 0; }

 private:
  std::uint32_t state_ = 2463534242u;
};

// Cuts, doubles, swaps and inserts bytes (structure characters most often).
std::string Mangle(std::string text, Dice& dice) {
  static const std::string kPieces = "{}[]=,;\"\\/#\n -.0123456789eobjectinstancechildx\t\r\x01\xff";
  const std::size_t edits = 1 + dice.Below(4);
  for (std::size_t e = 0; e < edits && !text.empty(); ++e) {
    const std::size_t at = dice.Below(text.size());
    switch (dice.Below(4)) {
      case 0: text.erase(at, 1 + dice.Below(8)); break;
      case 1: text.insert(at, 1, kPieces[dice.Below(kPieces.size())]); break;
      case 2: text[at] = kPieces[dice.Below(kPieces.size())]; break;
      default: text.insert(at, text.substr(dice.Below(text.size()), dice.Below(12))); break;
    }
  }
  return text;
}

void ExpectLoadsOrPlacesTheMistake(const std::string& text, void (*read)(const std::string&)) {
  try {
    read(text);
  } catch (const ContentError& e) {
    int lines = 1;
    for (char c : text) lines += c == '\n';
    EXPECT_GE(e.line(), 1) << e.what() << "\n" << text;
    EXPECT_LE(e.line(), lines) << e.what() << "\n" << text;
    EXPECT_GE(e.column(), 1) << e.what() << "\n" << text;
    EXPECT_FALSE(e.message().empty());
  }
}

TEST(MangledFiles, EveryReaderLoadsOrPlacesTheMistake) {
  RegisterHostClasses();
  TestLayers::Name();
  Dice dice;
  for (int round = 0; round < 3000; ++round) {
    ExpectLoadsOrPlacesTheMistake(Mangle(kTemplate, dice), [](const std::string& t) {
      ContentFiles::ReadTemplate(t, "Prefabs/Lamp.prefab");
    });
    ExpectLoadsOrPlacesTheMistake(Mangle(kTemplate, dice), [](const std::string& t) {
      ContentFiles::ReadScene(t, "Scenes/Lamp.scene");
    });
    ExpectLoadsOrPlacesTheMistake(Mangle(kSurface, dice), [](const std::string& t) {
      PhysicMaterialFiles::Read(t, "PhysicMaterials/Soft.physicmaterial", "Soft");
    });
    ExpectLoadsOrPlacesTheMistake(Mangle(kLook, dice), [](const std::string& t) {
      MaterialFiles::Read(t, "Materials/Glow.material", "Glow");
    });
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace gorvak::test
