#include "camera/CameraData.h"

namespace gorvak {

GORVAK_DATA_FIELDS(CameraData) {
  fields.Add(GORVAK_FIELD(CameraData, allowInput));
  fields.Add(GORVAK_FIELD(CameraData, id));
  fields.Add(GORVAK_FIELD(CameraData, state));
  fields.Add(GORVAK_FIELD(CameraData, settings));
  fields.Add(GORVAK_FIELD(CameraData, useUnscaledDeltaTime));
  fields.Add(GORVAK_FIELD(CameraData, deltaTime));
  fields.Add(GORVAK_FIELD(CameraData, lastframe));
  fields.Add(GORVAK_FIELD(CameraData, currentframe));
  fields.Add(GORVAK_FIELD(CameraData, myDelta));
  fields.Add(GORVAK_FIELD(CameraData, shake));
  fields.Add(GORVAK_FIELD(CameraData, shakeIntensity));
}

const CameraFieldTable<CameraData>& CameraData::ValueFields() {
  static const CameraFieldTable<CameraData> table = [] {
    CameraFieldTable<CameraData> fields;
    fields.Add(GORVAK_FIELD(CameraData, allowInput));
    fields.Add(GORVAK_FIELD(CameraData, id));
    fields.Add(GORVAK_FIELD(CameraData, state));
    fields.Add(GORVAK_FIELD(CameraData, settings));
    fields.Add(GORVAK_FIELD(CameraData, useUnscaledDeltaTime));
    fields.Add(GORVAK_FIELD(CameraData, deltaTime));
    fields.Add(GORVAK_FIELD(CameraData, lastframe));
    fields.Add(GORVAK_FIELD(CameraData, currentframe));
    fields.Add(GORVAK_FIELD(CameraData, myDelta));
    fields.Add(GORVAK_FIELD(CameraData, shake));
    fields.Add(GORVAK_FIELD(CameraData, shakeIntensity));
    return fields;
  }();
  return table;
}

}  // namespace gorvak
