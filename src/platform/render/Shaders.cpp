/*
 * Holds the GLSL text for surfaces, depth-only drawing and full-screen passes. The two surface
 * stages share their varyings under the same conditions, so both must be compiled with equal
 * values for LIT, SHADOWS and FOG_MODE, and the definitions have to go in after the #version line,
 * which GLSL wants first. FOG_MODE 0, 1 and 2 follow the linear, exponential and squared formulas
 * of RenderSettings::FogVisibility, and a negative value leaves fog out. The sky, bright, blur and
 * composite fragments take the vUv that kScreenVertex writes.
 */
#include "platform/render/Shaders.h"

namespace gorvak::shaders {

// The surface shaders are compiled once per set of features a draw needs
// (SurfaceFeatures): a feature that is off costs the software renderer
// nothing per pixel, where a branch on a uniform would still be paid for.
const char* const kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iUv;
layout(location = 9) in vec3 aFaceNormal;
uniform mat4 uViewProj;
uniform mat4 uLightMatrix;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uAmbient;
#if FOG_MODE >= 0
out vec3 vWorld;
#endif
out vec2 vUv;
out vec4 vColor;
#if LIT
flat out vec3 vSky;
flat out float vFacing;
#endif
#if SHADOWS > 0
out vec3 vShadow;
#endif
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
#if FOG_MODE >= 0
  vWorld = world.xyz;
#endif
  vUv = aUv * iUv.zw + iUv.xy;
  vColor = aColor * iColor;
#if LIT
  // Every corner of a face carries the face's normal, so the light is worked
  // out once per facet. The cofactors of the model matrix keep the normal
  // square to the face however the copy is stretched or mirrored; a face
  // seen from behind is lit as its side toward the eye.
  mat3 m = mat3(iModel);
  vec3 n = normalize(mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aFaceNormal);
  if (dot(n, uCameraPosition - world.xyz) < 0.0) n = -n;
  vFacing = max(dot(n, uSunDirection), 0.0);
  vSky = uAmbient * (0.8 + 0.4 * n.y);
#endif
#if SHADOWS > 0
  // The sun's view is orthographic: no division per pixel.
  vShadow = (uLightMatrix * world).xyz * 0.5 + 0.5;
#endif
  gl_Position = uViewProj * world;
}
)";

// Flat shading: the vertices bring each facet's light, the pixels add the
// sun's shadow and the fog.
const char* const kSurfaceFragment = R"(#version 330 core
#if FOG_MODE >= 0
in vec3 vWorld;
#endif
in vec2 vUv;
in vec4 vColor;
#if LIT
flat in vec3 vSky;
flat in float vFacing;
#endif
#if SHADOWS > 0
in vec3 vShadow;
#endif
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform vec3 uCameraPosition;
uniform vec3 uSunColor;
uniform float uShadowStrength;
uniform float uShadowTexel;
out vec4 fragColor;

#if SHADOWS > 0
float Shadow(float facing) {
  vec3 p = vShadow;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  p.z -= 0.0006 + 0.0025 * (1.0 - facing);
#if SHADOWS == 1
  return texture(uShadowMap, p);
#else
  float sum = 0.0;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y) sum += texture(uShadowMap, p + vec3(x, y, 0.0) * uShadowTexel);
  return sum / 9.0;
#endif
}
#endif

float FogVisibility(float distance) {
#if FOG_MODE == 0
  return clamp((uFogParams.y - distance) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
#elif FOG_MODE == 1
  return exp(-uFogParams.z * distance);
#elif FOG_MODE == 2
  return exp(-pow(uFogParams.z * distance, 2.0));
#else
  return 1.0;
#endif
}

void main() {
  vec4 base = vColor;
#if TEXTURED
  base *= texture(uTexture, vUv);
#endif
#if SOFT_DOT
  base.a *= smoothstep(1.0, 0.35, length(vUv * 2.0 - 1.0));
#endif
#if ALPHA_TEST
  if (base.a <= 0.002) discard;
#endif
  vec3 color = base.rgb;
#if LIT
#if SHADOWS > 0
  float lit = vFacing * mix(1.0, Shadow(vFacing), uShadowStrength);
#else
  float lit = vFacing;
#endif
  color *= vSky + uSunColor * lit;
#endif
#if FOG_MODE >= 0
  float visible = FogVisibility(length(uCameraPosition - vWorld));
#if FOG_TO_BLACK
  color = mix(vec3(0.0), color, visible);
#else
  color = mix(uFogColor, color, visible);
#endif
#endif
  fragColor = vec4(color, base.a);
}
)";

// Reads position and model matrix from the same locations as the surface shader, so the same
// vertex and instance layout can feed both. Nothing else is passed on, as only the depth of
// gl_Position counts.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * iModel * vec4(aPosition, 1.0); }
)";

// Empty on purpose: depth is written without any help from the shader, and there is no colour
// output, which suits a framebuffer that has only a depth attachment.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// Makes its corners from the vertex number alone, so a draw of three vertices needs no vertex
// data. Numbers 0, 1 and 2 give (0,0), (2,0) and (0,2), which land at (-1,-1), (3,-1) and (-1,3).
// The part inside the viewport is exactly the square where vUv runs from 0 to 1, and a single
// triangle has no diagonal seam.
const char* const kScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec2 vUv;
uniform mat4 uInverseViewProj;
uniform sampler2D uTexture;
uniform int uUseTexture;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
const float kPi = 3.14159265;
void main() {
  vec2 ndc = vUv * 2.0 - 1.0;
  vec4 nearPoint = uInverseViewProj * vec4(ndc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProj * vec4(ndc, 1.0, 1.0);
  vec3 d = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  vec3 color;
  if (uUseTexture == 1) {
    vec2 uv = vec2(atan(d.x, d.z) / (2.0 * kPi) + 0.5, 0.5 + asin(clamp(d.y, -1.0, 1.0)) / kPi);
    color = texture(uTexture, uv).rgb;
  } else if (d.y >= 0.0) {
    color = mix(uHorizon, uTop, pow(d.y, 0.55));
  } else {
    color = mix(uHorizon, uGround, clamp(-d.y * 6.0, 0.0, 1.0));
  }
  fragColor = vec4(color, 1.0);
}
)";

const char* const kBrightFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform float uThreshold;
out vec4 fragColor;
void main() {
  vec3 c = texture(uSource, vUv).rgb;
  float bright = max(c.r, max(c.g, c.b));
  fragColor = vec4(c * smoothstep(uThreshold, uThreshold + 0.2, bright), 1.0);
}
)";

// Blurs along one line with nine samples; uStep sets both direction and spacing in texture
// coordinates. Two draws at right angles give a blur in both directions for 18 samples instead of
// 81. The centre weight plus twice the other four comes to 1.001, so brightness is practically
// kept; changed weights should still add up to about 1.
const char* const kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 fragColor;
void main() {
  const float w[5] = float[](0.227, 0.195, 0.122, 0.054, 0.016);
  vec3 sum = texture(uSource, vUv).rgb * w[0];
  for (int i = 1; i < 5; ++i) {
    sum += texture(uSource, vUv + uStep * float(i)).rgb * w[i];
    sum += texture(uSource, vUv - uStep * float(i)).rgb * w[i];
  }
  fragColor = vec4(sum, 1.0);
}
)";

// The order of the steps shapes the result: bloom is added first so grading and vignette act on it
// as well, and the clamp comes last so values above 1 survive until then. Contrast turns around
// 0.5: at 1.2, a channel of 0.75 becomes 0.8 and 0.25 becomes 0.2. Saturation 0 leaves plain grey,
// which the tint then colours. The factor 1.414 scales the vignette distance to about 1 in the
// corners and 0.707 at the middle of each side.
const char* const kCompositeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform int uBloomOn;
uniform float uBloomIntensity;
uniform int uGradingOn;
uniform float uExposure;
uniform float uContrast;
uniform float uSaturation;
uniform vec3 uTint;
uniform int uVignetteOn;
uniform float uVignetteIntensity;
uniform float uVignetteSmoothness;
out vec4 fragColor;
void main() {
  vec3 c = texture(uScene, vUv).rgb;
  if (uBloomOn == 1) c += texture(uBloom, vUv).rgb * uBloomIntensity;
  if (uGradingOn == 1) {
    c *= uExposure;
    c = (c - 0.5) * uContrast + 0.5;
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(grey), c, uSaturation) * uTint;
  }
  if (uVignetteOn == 1) {
    float d = length(vUv - 0.5) * 1.414;
    float shade = smoothstep(1.0, 1.0 - uVignetteSmoothness, d);
    c *= mix(1.0, shade, uVignetteIntensity);
  }
  fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

}  // namespace gorvak::shaders
