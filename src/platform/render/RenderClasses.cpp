/*
 * Ties each rendering component class to a text name in the component registry. It has to run
 * before data that uses these names is read, and changing a string here breaks data that still has
 * the old one.
 */
#include "platform/render/RenderClasses.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostEffects.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace gorvak {

void RegisterRenderClasses() {
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<Light>("Light");
  ComponentRegistry::Register<MeshFilter>("MeshFilter");
  // The one name that differs from its class: "Renderer" stands for SurfaceRenderer.
  ComponentRegistry::Register<SurfaceRenderer>("Renderer");
  ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
  ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
  ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
  ComponentRegistry::Register<PostEffect>("PostEffect");
  ComponentRegistry::Register<Bloom>("Bloom");
  ComponentRegistry::Register<Vignette>("Vignette");
  ComponentRegistry::Register<ColorGrading>("ColorGrading");
}

}  // namespace gorvak
