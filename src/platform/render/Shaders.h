#pragma once

namespace gorvak {

// The renderer's shader sources (GLSL 3.30).
//
// Vertex inputs of the surface shaders: 0 position, 1 texture coordinate,
// 2 colour; per instance 3-6 the model matrix, 7 the colour, 8 the texture
// offset (xy) and scale (zw).
namespace shaders {
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kScreenVertex;  // one triangle over the viewport
extern const char* const kSkyFragment;
extern const char* const kBrightFragment;
extern const char* const kBlurFragment;
extern const char* const kCompositeFragment;
}  // namespace shaders

}  // namespace gorvak
