#pragma once

namespace gorvak {

// Registers the templates of the camera area with the resource store:
//   "Prefabs/Cameras/DefaultCameraHQ"  the main camera with its picture effects
//   "Prefabs/Cameras/DefaultCameraLQ"  the plain main camera (phones, web)
//   "Prefabs/Cameras/SkyboxCamera"     the sky's own camera
//   "Prefabs/World/Skybox_Prefab"      the sky dome
void RegisterCameraTemplates();

}  // namespace gorvak
