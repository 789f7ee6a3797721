#include "camera/CameraData.h"

namespace gorvak {
namespace {

// One list for both tables: what data fills and what code reads and writes
// by name.
template <class Fields>
void ListFields(Fields& fields) {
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

}  // namespace

GORVAK_DATA_FIELDS(CameraData) { ListFields(fields); }

const CameraFieldTable<CameraData>& CameraData::ValueFields() {
  static const CameraFieldTable<CameraData> table = [] {
    CameraFieldTable<CameraData> fields;
    ListFields(fields);
    return fields;
  }();
  return table;
}

}  // namespace gorvak
