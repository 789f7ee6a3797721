/*
 * Holds the table that ties each name to a member of the follow settings, so generic code can
 * reach the fields by text. The table is built on the first call and the same one is handed out
 * afterwards, so a reference to it stays valid while the program runs.
 */
#include "camera/CameraSettingsFollow.h"

namespace gorvak {

// The fields data fills, then the references the manager sets by name
// (data never sets those).
const RecordFields<CameraSettingsFollow>& CameraSettingsFollow::DataFields() {
  using F = CameraSettingsFollow;
  // The strings are the keys for access by name, so they have to agree with the data and with code
  // that names a field. rayCastLayers, ray and rayCastHit have no entry, which keeps them out of
  // reach of this table.
  static const RecordFields<F> table = RecordFields<F>()
                                           .Add("parentToTarget", &F::parentToTarget)
                                           .Add("useTargetUp", &F::useTargetUp)
                                           .Add("previousUp", &F::previousUp)
                                           .Add("targetUpLerp", &F::targetUpLerp)
                                           .Add("targetName", &F::targetName)
                                           .Add("targetOffset", &F::targetOffset)
                                           .Add("lookAtOffset", &F::lookAtOffset)
                                           .Add("positionOffset", &F::positionOffset)
                                           .Add("lerpMultiplier", &F::lerpMultiplier)
                                           .Add("lerp", &F::lerp)
                                           .Add("fov", &F::fov)
                                           .Add("mouseSettings", &F::mouseSettings)
                                           .Add("rayCasting", &F::rayCasting)
                                           .Add("target", &F::target)
                                           .Add("lookAt", &F::lookAt)
                                           .Add("position", &F::position)
                                           .Add("cameraTarget", &F::cameraTarget)
                                           .Add("cameraLookAt", &F::cameraLookAt)
                                           .Add("cameraPosition", &F::cameraPosition);
  return table;
}

}  // namespace gorvak
