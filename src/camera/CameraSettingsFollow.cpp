#include "camera/CameraSettingsFollow.h"

namespace gorvak {
namespace {

// The fields data fills; code reads and writes these and the references
// below by name.
template <class Fields>
void ListDataFields(Fields& fields) {
  fields.Add("parentToTarget", &CameraSettingsFollow::parentToTarget);
  fields.Add("useTargetUp", &CameraSettingsFollow::useTargetUp);
  fields.Add("previousUp", &CameraSettingsFollow::previousUp);
  fields.Add("targetUpLerp", &CameraSettingsFollow::targetUpLerp);
  fields.Add("targetName", &CameraSettingsFollow::targetName);
  fields.Add("targetOffset", &CameraSettingsFollow::targetOffset);
  fields.Add("lookAtOffset", &CameraSettingsFollow::lookAtOffset);
  fields.Add("positionOffset", &CameraSettingsFollow::positionOffset);
  fields.Add("lerpMultiplier", &CameraSettingsFollow::lerpMultiplier);
  fields.Add("lerp", &CameraSettingsFollow::lerp);
  fields.Add("fov", &CameraSettingsFollow::fov);
  fields.Add("mouseSettings", &CameraSettingsFollow::mouseSettings);
  fields.Add("rayCasting", &CameraSettingsFollow::rayCasting);
}

}  // namespace

const RecordFields<CameraSettingsFollow>& CameraSettingsFollow::DataFields() {
  static const RecordFields<CameraSettingsFollow> table = [] {
    RecordFields<CameraSettingsFollow> fields;
   ListDataFields(fields); 
    return fields;
  }();
  return table;
}

const CameraFieldTable<CameraSettingsFollow>& CameraSettingsFollow::ValueFields() {
  static const CameraFieldTable<CameraSettingsFollow> table = [] {
    CameraFieldTable<CameraSettingsFollow> fields;
    ListDataFields(fields);
    fields.Add("target", &CameraSettingsFollow::target);
    fields.Add("lookAt", &CameraSettingsFollow::lookAt);
    fields.Add("position", &CameraSettingsFollow::position);
    fields.Add("cameraTarget", &CameraSettingsFollow::cameraTarget);
    fields.Add("cameraLookAt", &CameraSettingsFollow::cameraLookAt);
    fields.Add("cameraPosition", &CameraSettingsFollow::cameraPosition);
    return fields;
  }();
  return table;
}

}  // namespace gorvak
