#include "engine/render/internal/Lighting.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// The shadow map's half width, as a share of the shadow distance.
constexpr float kShadowReach = 0.56f;
/// Metres towards the sun, beyond that, from which things still cast shadows.
constexpr float kCasterReach = 40.0f;

void FitShadows(Lighting& lighting, const Transform& eye) {
    const float radius = lighting.sky.shadowDistance * kShadowReach;
    const Quat toSunSpace = glm::conjugate(LookRotation(-lighting.sky.DirectionToSun()));
    const Vec3 ahead = eye.Position() + eye.Forward() * (lighting.sky.shadowDistance * 0.5f);
    // Moving the map by whole texels keeps the shadows' edges from crawling.
    lighting.shadowTexel = 2.0f * radius / kShadowMapSize;
    const Vec3 center =
        glm::round(toSunSpace * ahead / lighting.shadowTexel) * lighting.shadowTexel;
    const Vec3 min = center - radius;
    const Vec3 max = center + radius;
    lighting.sunViewProjection =
        glm::ortho(min.x, max.x, min.y, max.y, min.z - kCasterReach, max.z + radius) *
        glm::mat4_cast(toSunSpace);
}

}  // namespace

Lighting Lighting::For(const Camera& camera, const SkyMaterial& clearDay) {
    const Ref<CameraSky> own = camera.GetComponent<CameraSky>();
    const bool hasOwn = own && own->IsEnabled() && own->GetMaterial();
    const Ref<Material> material = hasOwn ? own->GetMaterial() : Atmosphere::Sky();
    const Ref<SkyMaterial> sky = material.As<SkyMaterial>();

    Lighting lighting{.sky = sky ? *sky : clearDay, .fog = Atmosphere::Fog()};
    if (material && !sky) {
        lighting.plainSky = material->color;
    }
    if (lighting.sky.shadowDistance > 0.0f) {
        FitShadows(lighting, camera.GetTransform());
    }
    return lighting;
}

}  // namespace engine
