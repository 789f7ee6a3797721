#include "camera/CameraData.h"

namespace gorvak {
namespace {

// One list for both tables: what data fills and what code reads and writes
// by name.
template <class Fields>
void ListFields(Fields& fields) {
  fields.Add("allowInput", &CameraData::allowInput);
  fields.Add("id", &CameraData::id);
  fields.Add("state", &CameraData::state);
  fields.Add("settings", &CameraData::settings);
  fields.Add("useUnscaledDeltaTime", &CameraData::useUnscaledDeltaTime);
  fields.Add("deltaTime", &CameraData::deltaTime);
  fields.Add("lastframe", &CameraData::lastframe);
  fields.Add("currentframe", &CameraData::currentframe);
  fields.Add("myDelta", &CameraData::myDelta);
  fields.Add("shake", &CameraData::shake);
  fields.Add("shakeIntensity", &CameraData::shakeIntensity);
}

}  // namespace

const RecordFields<CameraData>& CameraData::DataFields() {
  static const RecordFields<CameraData> table = [] {
    RecordFields<CameraData> fields;
   ListFields(fields); 
    return fields;
  }();
  return table;
}

const CameraFieldTable<CameraData>& CameraData::ValueFields() {
  static const CameraFieldTable<CameraData> table = [] {
    CameraFieldTable<CameraData> fields;
    ListFields(fields);
    return fields;
  }();
  return table;
}

}  // namespace gorvak
