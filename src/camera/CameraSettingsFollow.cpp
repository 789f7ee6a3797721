#include "camera/CameraSettingsFollow.h"

namespace gorvak {
namespace {

// The fields data fills; code reads and writes these and the references
// below by name.
template <class Fields>
void ListDataFields(Fields& fields) {
  fields.Add(GORVAK_FIELD(CameraSettingsFollow, parentToTarget));
  fields.Add(GORVAK_FIELD(CameraSettingsFollow, useTargetUp));
  fields.Add(GORVAK_FIELD(CameraSettingsFollow, previousUp));
  fields.Add(GORVAK_FIELD(CameraSettingsFollow, targetUpLerp));
  fields.Add(GORVAK_FIELD(CameraSettingsFollow, targetName));
  fields.Add(GORVAK_FIELD(CameraSettingsFollow, targetOffset));
  fields.Add(GORVAK_FIELD(CameraSettingsFollow, lookAtOffset));
  fields.Add(GORVAK_FIELD(CameraSettingsFollow, positionOffset));
  fields.Add(GORVAK_FIELD(CameraSettingsFollow, lerpMultiplier));
  fields.Add(GORVAK_FIELD(CameraSettingsFollow, lerp));
  fields.Add(GORVAK_FIELD(CameraSettingsFollow, fov));
  fields.Add(GORVAK_FIELD(CameraSettingsFollow, mouseSettings));
  fields.Add(GORVAK_FIELD(CameraSettingsFollow, rayCasting));
}

}  // namespace

GORVAK_DATA_FIELDS(CameraSettingsFollow) { ListDataFields(fields); }

const CameraFieldTable<CameraSettingsFollow>& CameraSettingsFollow::ValueFields() {
  static const CameraFieldTable<CameraSettingsFollow> table = [] {
    CameraFieldTable<CameraSettingsFollow> fields;
    ListDataFields(fields);
    fields.Add(GORVAK_FIELD(CameraSettingsFollow, target));
    fields.Add(GORVAK_FIELD(CameraSettingsFollow, lookAt));
    fields.Add(GORVAK_FIELD(CameraSettingsFollow, position));
    fields.Add(GORVAK_FIELD(CameraSettingsFollow, cameraTarget));
    fields.Add(GORVAK_FIELD(CameraSettingsFollow, cameraLookAt));
    fields.Add(GORVAK_FIELD(CameraSettingsFollow, cameraPosition));
    return fields;
  }();
  return table;
}

}  // namespace gorvak
