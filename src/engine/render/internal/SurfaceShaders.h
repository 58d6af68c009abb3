/*
 * Holds the shader sources for surfaces and for their shadows. The vertex stage places an instance
 * in the world and works out colour, fog and shadow position; the fragment stage adds texture,
 * light and fog. Names and types passed between the two must match under the same defines, and the
 * attribute locations must match those set by the code that fills the buffers.
 */
#pragma once

#include <string_view>

// Colours are lit as the designer picked them, in sRGB: it keeps them bright, and costs a software
// renderer nothing. LIT and TEXTURED choose the variant.

namespace engine {

// Each column of toWorld holds a row of the transform, which is why vectors stand to its left.
// Normals are divided by the squared scale of each axis before the matrix scales them once, so a
// scale of 2 leaves a half, as stretched surfaces need; the floor of 1e-8 guards flattened axes.
// With fog from 20 over a length of 50, a depth of 45 gives a share of 0.5. World mapping picks
// the plane the normal faces most, and the 0.01 keeps diagonal walls from flickering between two.
inline constexpr std::string_view kSurfaceVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 meshColor;
layout(location = 4) in mat3x4 toWorld;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 glow;

uniform mat4 viewProjection;
uniform mat4 sunViewProjection;
uniform float shadowTexel;
uniform vec3 eye;
uniform vec3 toSun;
uniform vec3 fogRange;  // Start, one over the length, and 1 when there is fog.
uniform vec4 color;
uniform vec4 emission;
uniform float meshColors;
uniform vec4 tilingAndOffset;
uniform bool worldMapped;

out vec4 albedo;
out float fogShare;
flat out vec4 emitted;
#ifdef TEXTURED
out vec2 texturePoint;
#endif
#ifdef LIT
out vec3 worldNormal;
out vec3 toEye;
out vec3 shadowPoint;
#endif

void main() {
    vec3 world = vec4(position, 1.0) * toWorld;
    gl_Position = viewProjection * vec4(world, 1.0);
    vec3 scaleSquared = toWorld[0].xyz * toWorld[0].xyz + toWorld[1].xyz * toWorld[1].xyz +
                        toWorld[2].xyz * toWorld[2].xyz;
    vec3 n = normalize(vec4(normal / max(scaleSquared, 1e-8), 0.0) * toWorld);

    albedo = color * tint * mix(vec4(1.0, 1.0, 1.0, meshColor.a), meshColor, meshColors);
    emitted = vec4(emission.rgb + glow.rgb, glow.a);
    fogShare = (gl_Position.w - fogRange.x) * fogRange.y * fogRange.z;
#ifdef TEXTURED
    vec3 weight = abs(n);
    vec2 mapped = weight.y > 0.6 ? world.xz : (weight.x > weight.z + 0.01 ? world.zy : world.xy);
    texturePoint = (worldMapped ? mapped : uv) * tilingAndOffset.xy + tilingAndOffset.zw;
#endif
#ifdef LIT
    worldNormal = n;
    toEye = eye - world;
    // Lifted off the surface, so that it does not shadow itself.
    vec3 lifted = world + (n * 1.8 + toSun * 0.8) * shadowTexel;
    shadowPoint = (sunViewProjection * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
#endif
}
)";

// The result is multiplied by alpha, and cover 0 leaves its alpha at zero. Texels are divided by
// their alpha first, so 0.3 at alpha 0.5 becomes 0.6 and is not darkened twice. Shadows fade out
// between about 0.458 and 0.5 from the map's centre, so its border does not show, and points
// beyond its depth count as sunlit. The alpha of emitted is the strength of received shadows, not
// a colour. The rim fades to nothing as n.y goes from 0.875 to 1.
inline constexpr std::string_view kSurfaceFragmentShader = R"(
uniform vec4 fogColor;
uniform float cover;  // 0 adds light.

in vec4 albedo;
in float fogShare;
flat in vec4 emitted;
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 texturePoint;
#endif
#ifdef LIT
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
uniform vec3 toSun;
uniform vec4 sunlight;
uniform vec4 ambientAbove;
uniform vec4 ambientBelow;
uniform vec4 rim;
uniform float gloss;
in vec3 worldNormal;
in vec3 toEye;
in vec3 shadowPoint;
#endif

out vec4 result;

#ifdef LIT
float Sunshine() {
    vec2 fromCenter = abs(shadowPoint.xy - 0.5);
    float inMap = clamp(12.0 - 24.0 * max(fromCenter.x, fromCenter.y), 0.0, 1.0);
    float shadows = shadowTexel > 0.0 && shadowPoint.z < 1.0 ? inMap * emitted.a : 0.0;
    return mix(1.0, texture(shadowMap, shadowPoint), shadows);
}

vec3 Lit(vec3 surface) {
    vec3 n = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
    vec3 v = normalize(toEye);
    float facing = dot(n, toSun);
    // A quick rise past the terminator gives the cartoon look; the rest tells the facets apart.
    float sun = clamp(facing * 5.0, 0.0, 1.0) * (0.5 + 0.55 * facing) * Sunshine();
    vec3 ambient = mix(ambientBelow.rgb, ambientAbove.rgb, n.y * 0.5 + 0.5) * (1.0 + 0.1 * facing);

    // Shade deepens a colour instead of greying it.
    vec3 hue = surface / max(max(surface.r, surface.g), max(surface.b, 0.01));
    ambient *= mix(vec3(1.0), hue, 0.4 - 0.4 * sun);

    // Level ground is seen at a grazing angle nearly everywhere, and gets no rim.
    float edge = 1.0 - clamp(dot(n, v), 0.0, 1.0);
    edge *= edge * clamp(8.0 - 8.0 * n.y, 0.0, 1.0);
    float highlight = clamp((dot(reflect(-v, n), toSun) - 0.86) * 12.0, 0.0, 1.0) * gloss * sun;
    return surface * (ambient + sunlight.rgb * sun) + rim.rgb * (rim.a * edge) + highlight;
}
#endif

void main() {
    vec4 surface = albedo;
#ifdef TEXTURED
    // A finer mipmap than usual, or floors would blur a few steps ahead.
    vec4 texel = texture(picture, texturePoint, -1.0);
    surface *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifdef LIT
    surface.rgb = Lit(surface.rgb);
#endif
    vec3 seen = mix(surface.rgb + emitted.rgb, fogColor.rgb * cover, clamp(fogShare, 0.0, 1.0));
    result = vec4(seen, cover) * surface.a;
}
)";

// Uses the same locations as the surface shader, so the same vertex arrays and instance data serve
// both passes.
inline constexpr std::string_view kShadowVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 4) in mat3x4 toWorld;
uniform mat4 viewProjection;

void main() {
    gl_Position = viewProjection * vec4(vec4(position, 1.0) * toWorld, 1.0);
}
)";

// Only depth is kept, which needs no colour output.
inline constexpr std::string_view kShadowFragmentShader = "void main() {}";

}  // namespace engine
