/*
 * Ties the names used in mouse settings data to the members of the look record, including the
 * running angles x, y and storedY.
 */
#include "camera/CameraMouseSettings.h"

namespace gorvak {

const RecordFields<CameraMouseSettings>& CameraMouseSettings::DataFields() {
  // The lambda fills the table once, on the first call; later calls return the same table.
  static const RecordFields<CameraMouseSettings> table = [] {
    RecordFields<CameraMouseSettings> fields;
    fields.Add("invertMouse", &CameraMouseSettings::invertMouse);
    fields.Add("mouseLookX", &CameraMouseSettings::mouseLookX);
    fields.Add("mouseLookY", &CameraMouseSettings::mouseLookY);
    fields.Add("mouseLookYLimit", &CameraMouseSettings::mouseLookYLimit);
    fields.Add("mouseSensitivity", &CameraMouseSettings::mouseSensitivity);
    fields.Add("x", &CameraMouseSettings::x);
    fields.Add("y", &CameraMouseSettings::y);
    fields.Add("storedY", &CameraMouseSettings::storedY);
    return fields;
  }();
  return table;
}

}  // namespace gorvak
