/*
 * Meets rays with planes, and grows and transforms boxes.
 */
#include "engine/core/Geometry.h"

namespace engine {

std::optional<float> Plane::Intersect(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < 1e-6f) {
        return std::nullopt;
    }
    // From 10 above a plane, straight down: -10 / -1 = 10. Negative means the plane is behind the
    // origin.
    const float distance = glm::dot(point - ray.origin, normal) / approach;
    return distance >= 0.0f ? std::optional(distance) : std::nullopt;
}

void Bounds::Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    // Absolute columns add up each axis's reach, so a unit cube turned 45 degrees about z becomes
    // about 1.41 wide and high.
    const Vec3 turnedSize = glm::abs(Vec3(matrix[0])) * size.x +
                            glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z;
    return Around(Vec3(matrix * Vec4(Center(), 1.0f)), turnedSize);
}

}  // namespace engine
