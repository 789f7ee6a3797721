#include "camera/CameraClasses.h"

#include "camera/CameraScript.h"
#include "camera/CameraTemplates.h"
#include "camera/SkyboxCameraScript.h"
#include "platform/core/ComponentFields.h"
#include "platform/core/ComponentRegistry.h"

namespace gorvak {

void RegisterCameraClasses() {
  ComponentRegistry::Register<CameraScript>("CameraScript");
  ComponentRegistry::Register<SkyboxCameraScript>("SkyboxCameraScript");
  // A scene's sky camera sets its height in the scene file.
  FieldTable<SkyboxCameraScript>("SkyboxCameraScript").Add("verticalOffset", &SkyboxCameraScript::verticalOffset);
  RegisterCameraTemplates();
}

}  // namespace gorvak
