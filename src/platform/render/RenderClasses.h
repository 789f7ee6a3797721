#pragma once

namespace gorvak {

// Registers the rendering components by the names data and templates use:
// "Camera", "Light", "MeshFilter", "MeshRenderer", "SkinnedMeshRenderer",
// "Renderer" (either renderer), "ParticleSystem", "TrailRenderer",
// "PostEffect", "Bloom", "Vignette", "ColorGrading".
void RegisterRenderClasses();

}  // namespace gorvak
