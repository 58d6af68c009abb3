/*
 * Draws two full-screen passes, each with its own program and a single triangle whose corners come
 * from gl_VertexID instead of a vertex buffer. DrawSky turns each pixel into a view direction and
 * colours it by height and nearness to the sun. DrawSmoothed reads a finished picture and blurs
 * along its edges. Both set their uniforms first and end in CoverScreen, which draws with whatever
 * program is in use.
 */
#include "engine/render/internal/ScreenDrawer.h"

namespace engine {
namespace {

// One triangle that is larger than the screen.
constexpr std::string_view kCorner = R"(
vec2 Corner(int index) {
    return vec2(index == 1 ? 3.0 : -1.0, index == 2 ? 3.0 : -1.0);
}
)";

// Depth equals w, so the sky lands at exactly 1.0, and the depth test must let equal values pass
// over a buffer cleared to 1. The second position is a point on the same ray, taken back to the
// world; without the division by w its direction would be wrong.
constexpr std::string_view kSkyVertexShader = R"(
uniform mat4 toWorld;
uniform vec3 eye;
out vec3 sight;

void main() {
    gl_Position = vec4(Corner(gl_VertexID), 1.0, 1.0);
    vec4 ahead = toWorld * vec4(Corner(gl_VertexID), 0.9, 1.0);
    sight = ahead.xyz / ahead.w - eye;
}
)";

// Haze falls to 0 where direction.y reaches two thirds, in either direction. The halo starts at a
// cosine of 0.875, and the disc goes from nothing at 0.998 to full at 0.99825, which leaves it a
// narrow soft rim.
constexpr std::string_view kSkyFragmentShader = R"(
uniform vec4 zenith;
uniform vec4 horizon;
uniform vec4 nadir;
uniform vec4 sunlight;
uniform vec3 toSun;
in vec3 sight;
out vec4 result;

void main() {
    vec3 direction = normalize(sight);
    // The whole gradient fits into what a level view shows of the sky.
    float haze = 1.0 - min(abs(direction.y) * 1.5, 1.0);
    vec3 sky = mix(direction.y > 0.0 ? zenith.rgb : nadir.rgb, horizon.rgb, haze * haze);
    float nearSun = dot(direction, toSun);
    float halo = max(nearSun * 8.0 - 7.0, 0.0);
    float disc = clamp((nearSun - 0.998) * 4000.0, 0.0, 1.0);
    result = vec4(sky + sunlight.rgb * (halo * halo * halo * 0.7 + disc * 3.0), 1.0);
}
)";

// Corners at -1 and 3 become 0 and 2, so the visible part of the triangle spans 0 to 1 in the
// picture.
constexpr std::string_view kSmoothVertexShader = R"(
out vec2 point;

void main() {
    gl_Position = vec4(Corner(gl_VertexID), 0.0, 1.0);
    point = Corner(gl_VertexID) * 0.5 + 0.5;
}
)";

// Four taps on the pixel's corners show which way an edge runs; two more blur along it.
constexpr std::string_view kSmoothFragmentShader = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 point;
out vec4 result;

vec3 Tap(vec2 offset) {
    return textureLod(picture, point + offset * texel, 0.0).rgb;
}

float Brightness(vec2 offset) {
    return dot(Tap(offset), vec3(0.35, 0.5, 0.15));
}

void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    along = clamp(along / (min(size.x, size.y) + 0.03), -4.0, 4.0) * 0.3;
    result = vec4((Tap(along) + Tap(-along)) * 0.5, 1.0);
}
)";

}  // namespace

ScreenDrawer::ScreenDrawer(Gpu& gpu)
    : _gpu(gpu),
      _sky(kSkyVertexShader, kSkyFragmentShader, kCorner),
      _smooth(kSmoothVertexShader, kSmoothFragmentShader, kCorner) {}

void ScreenDrawer::DrawSky(const DrawView& view, const Lighting& lighting) {
    const SkyMaterial& sky = lighting.sky;
    _sky.Use();
    _sky.Set("toWorld", glm::inverse(view.viewProjection));
    _sky.Set("eye", view.position);
    // A plain sky gives all three bands one colour, so the gradient is flat, and black sunlight
    // below removes the halo and disc.
    _sky.Set("zenith", lighting.plainSky.value_or(sky.zenith * sky.color));
    _sky.Set("horizon", lighting.plainSky.value_or(sky.horizon * sky.color));
    _sky.Set("nadir", lighting.plainSky.value_or(sky.nadir * sky.color));
    _sky.Set("sunlight", lighting.plainSky ? kBlack : sky.sunlight);
    _sky.Set("toSun", sky.DirectionToSun());
    CoverScreen();
}

// The sampler uniform is not set here and keeps its default of 0, so texture unit 0 has to be the
// active one.
void ScreenDrawer::DrawSmoothed(const GlTexture& picture, Vec2Int size) {
    _smooth.Use();
    _smooth.Set("texel", 1.0f / Vec2(size));
    glBindTexture(GL_TEXTURE_2D, picture.Name());
    CoverScreen();
}

void ScreenDrawer::CoverScreen() {
    glBindVertexArray(_noVertices.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    _gpu.CountDraw(1);
}

}  // namespace engine
