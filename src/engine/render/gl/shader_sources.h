#pragma once

/// The built-in shaders. Every colour that leaves a shader, and every texel that enters one, has its alpha multiplied
/// in: that keeps dark fringes off filtered edges and lets render textures be laid over other pictures.
namespace engine::gl::sources {

inline constexpr const char* kCommon = R"(#version 300 es
precision highp float;
uniform vec4 _Color;
vec4 Premultiplied(vec4 straight) { return vec4(straight.rgb * straight.a, straight.a); }
)";

inline constexpr const char* kVertexInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec3 normal;
layout(location = 4) in float glow;
uniform mat4 worldToClip;
uniform vec2 tiling;
invariant gl_Position;
)";

/// What a shader file may use without declaring it, beside `kCommon`.
inline constexpr const char* kFragmentInputs = R"(
uniform sampler2D _MainTex;
in vec2 uv;
in vec4 color;
out vec4 outColor;
)";

/// A projector zeroes `tiling` and sets `worldToUv`; everything else does the opposite.
inline constexpr const char* kPlainVertex = R"(
uniform mat4 worldToUv;
out vec2 uv;
out vec4 color;
void main() {
  gl_Position = worldToClip * vec4(position, 1.0);
  uv = vertexUv * tiling + (worldToUv * vec4(position, 1.0)).xy;
  color = Premultiplied(vertexColor * _Color);
}
)";

inline constexpr const char* kColorFragment = "void main() { outColor = color; }";
inline constexpr const char* kTextureFragment = "void main() { outColor = color * texture(_MainTex, uv); }";
inline constexpr const char* kDepthFragment = "void main() {}";

/// Light is worked out for each vertex; a pixel only asks how much of the sun reaches it.
/// With PROJECTED it also passes on what a projector's shader would be given, under names of their own.
inline constexpr const char* kLitVertex = R"(
uniform mat4 worldToShadow;
uniform vec3 toSun, sunColor, skyColor, groundColor;
uniform float shadowOffset;
out vec2 uv;
out vec4 color;
out vec3 sunlight, shadowPoint;
#ifdef PROJECTED
uniform mat4 worldToUv;
uniform vec4 _ProjectorColor;
out vec2 projectedUv;
out vec4 projectedColor;
#endif
void main() {
#ifdef PROJECTED
  projectedUv = (worldToUv * vec4(position, 1.0)).xy;
  projectedColor = Premultiplied(vertexColor * _ProjectorColor);
#endif
  gl_Position = worldToClip * vec4(position, 1.0);
  uv = vertexUv * tiling;
  vec3 outwards = normalize(normal);
  vec4 paint = Premultiplied(vertexColor * _Color);
  float facing = dot(outwards, toSun);
  // Faces turned from the sun still differ a little, so that a shape in shade keeps its edges.
  vec3 ambient = mix(groundColor, skyColor, outwards.y * 0.5 + 0.5) * (1.0 + 0.12 * min(facing, 0.0));
  color = vec4(paint.rgb * mix(ambient, vec3(1.0), glow), paint.a);
  sunlight = paint.rgb * sunColor * max(facing, 0.0) * (1.0 - glow);
  shadowPoint = (worldToShadow * vec4(position + outwards * shadowOffset, 1.0)).xyz;
}
)";

/// One look at the shadow map, which weighs the four texels round the point. On the software renderer each further look
/// added about 8 % to what the lit solids cost, and three, a texel apart, showed no softer edge at the screen's size.
/// A point off the map reads its empty rim, and one nearer the sun than the map reaches is compared as at its near
/// edge: both are in the sun.
inline constexpr const char* kLitFragment = R"(
uniform highp sampler2DShadow shadowMap;
in vec3 sunlight, shadowPoint;
void main() {
  float sun = texture(shadowMap, shadowPoint);
  outColor = vec4(color.rgb + sunlight * sun, color.a);
#ifdef TEXTURED
  outColor *= texture(_MainTex, uv);
#endif
#ifdef PROJECTED
  Projected();
#if PROJECTED == 1
  outColor = projectedOut + outColor * (1.0 - projectedOut.a);
#elif PROJECTED == 2
  outColor = vec4(outColor.rgb + projectedOut.rgb, outColor.a);
#else
  outColor = projectedOut;
#endif
#endif
}
)";

/// Goes before a projector's shader, so that it becomes a function that a lit shader calls. Its inputs and output
/// take other names than the lit shader's own; PROJECTED says how it blends: 1 alpha, 2 additive, 3 opaque.
inline constexpr const char* kProjectedPrologue = R"(
in vec2 projectedUv;
in vec4 projectedColor;
uniform sampler2D _ProjectorTex;
uniform vec4 _ProjectorColor;
vec4 projectedOut;
#define main Projected
#define uv projectedUv
#define color projectedColor
#define _MainTex _ProjectorTex
#define _Color _ProjectorColor
#define outColor projectedOut
)";

inline constexpr const char* kProjectedEpilogue = R"(
#undef main
#undef uv
#undef color
#undef _MainTex
#undef _Color
#undef outColor
)";

}  // namespace engine::gl::sources
