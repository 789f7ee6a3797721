// libFuzzer target for the template and scene reader: whatever the bytes,
// reading returns object trees or raises ContentError at a place in the
// text; it never crashes, overflows the stack or reads out of bounds.
// Built and run by scripts/fuzz.sh (not by CMake).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ContentFiles.h"

using namespace gorvak;

namespace {

// A component with a field of every kind, so values of each kind are read.
class Probe : public Component {
 public:
  bool on = false;
  int count = 0;
  float amount = 0.0f;
  std::string label;
  glm::vec3 offset{0.0f};
  glm::vec4 colour{1.0f};
  std::vector<std::string> tags;

  static const FieldTable<Probe>& Fields() {
    static const FieldTable<Probe> table = FieldTable<Probe>()
                                               .Add("on", &Probe::on)
                                               .Add("count", &Probe::count)
                                               .Add("amount", &Probe::amount)
                                               .Add("label", &Probe::label)
                                               .Add("offset", &Probe::offset)
                                               .Add("colour", &Probe::colour)
                                               .Add("tags", &Probe::tags);
    return table;
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetStderrEnabled(false);
  ComponentRegistry::Register<Probe>("Probe");
  ContentFiles::InstallTemplateLoader();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    ContentFiles::ReadScene(text, "Scenes/Fuzz.scene");
  } catch (const ContentError& error) {
    fuzz::CheckPlace(error, text);
  }
  try {
    ContentFiles::ReadTemplate(text, "Prefabs/Fuzz.prefab");
  } catch (const ContentError& error) {
    fuzz::CheckPlace(error, text);
  }
  return 0;
}
