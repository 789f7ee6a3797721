#include "startup/StartUpClasses.h"

#include "platform/core/ComponentFields.h"
#include "platform/core/ComponentRegistry.h"
#include "startup/StartUpCode.h"

namespace gorvak {

void RegisterStartUpClasses() {
  ComponentRegistry::Register<StartUpCode>("StartUpCode");
  FieldTable<StartUpCode>("StartUpCode")
      .Add("globalsText", &StartUpCode::globalsText)
      .Add("sharedText", &StartUpCode::sharedText);
}

}  // namespace gorvak
