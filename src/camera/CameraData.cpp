/*
 * Builds the table that ties field names to the members of the camera record. CameraManager reads
 * and writes through it by name, and looks here before it looks in the follow record, so a name
 * added here hides the same name there.
 */
#include "camera/CameraData.h"

namespace gorvak {

// What data fills and what code reads and writes by name.
const RecordFields<CameraData>& CameraData::DataFields() {
  // Built on the first call and shared by every later one; a member without an entry here cannot
  // be reached by name.
  static const RecordFields<CameraData> table = RecordFields<CameraData>()
                                                    .Add("allowInput", &CameraData::allowInput)
                                                    .Add("id", &CameraData::id)
                                                    .Add("state", &CameraData::state)
                                                    .Add("settings", &CameraData::settings)
                                                    .Add("useUnscaledDeltaTime", &CameraData::useUnscaledDeltaTime)
                                                    .Add("deltaTime", &CameraData::deltaTime)
                                                    .Add("lastframe", &CameraData::lastframe)
                                                    .Add("currentframe", &CameraData::currentframe)
                                                    .Add("myDelta", &CameraData::myDelta)
                                                    .Add("shake", &CameraData::shake)
                                                    .Add("shakeIntensity", &CameraData::shakeIntensity);
  return table;
}

}  // namespace gorvak
