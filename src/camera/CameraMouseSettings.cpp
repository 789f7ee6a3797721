#include "camera/CameraMouseSettings.h"

namespace gorvak {

GORVAK_DATA_FIELDS(CameraMouseSettings) {
  fields.Add(GORVAK_FIELD(CameraMouseSettings, invertMouse));
  fields.Add(GORVAK_FIELD(CameraMouseSettings, mouseLookX));
  fields.Add(GORVAK_FIELD(CameraMouseSettings, mouseLookY));
  fields.Add(GORVAK_FIELD(CameraMouseSettings, mouseLookYLimit));
  fields.Add(GORVAK_FIELD(CameraMouseSettings, mouseSensitivity));
  fields.Add(GORVAK_FIELD(CameraMouseSettings, x));
  fields.Add(GORVAK_FIELD(CameraMouseSettings, y));
  fields.Add(GORVAK_FIELD(CameraMouseSettings, storedY));
}

}  // namespace gorvak
