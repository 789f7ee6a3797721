/*
 * Ties the names "CameraScript" and "SkyboxCameraScript" to their behaviour classes, then has the
 * camera templates registered in the same call.
 */
#include "camera/CameraClasses.h"

#include "camera/CameraScript.h"
#include "camera/CameraTemplates.h"
#include "camera/SkyboxCameraScript.h"
#include "platform/core/ComponentRegistry.h"

namespace gorvak {

void RegisterCameraClasses() {
  ComponentRegistry::Register<CameraScript>("CameraScript");
  ComponentRegistry::Register<SkyboxCameraScript>("SkyboxCameraScript");
  RegisterCameraTemplates();
}

}  // namespace gorvak
