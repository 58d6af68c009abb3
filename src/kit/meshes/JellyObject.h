#pragma once

#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/render/MeshRenderer.h"

namespace kit {

/// A vertex on a damped spring, in its mesh's space. Each operation covers the current Time::Delta.
struct JellyVertex {
    engine::Vec3 GetCurrentDisplacement() const {
        return currentVertexPosition - initialVertexPosition;
    }
    void UpdateVelocity(float bounceSpeed);
    void Settle(float stiffness);
    /// Pushes it away from a point in the world; the further off, the less.
    void ApplyPressureToVertex(const engine::Transform& transform, engine::Vec3 position,
                               float pressure);

    std::size_t verticeIndex = 0;
    engine::Vec3 initialVertexPosition;
    engine::Vec3 currentVertexPosition;
    engine::Vec3 currentVelocity;
};

/// Makes the mesh on its object wobble when it collides. It rewrites the whole mesh in each frame,
/// so keep that small.
class JellyObject : public engine::Component, public engine::IContactListener {
public:
    static void Describe(engine::Type<JellyObject>& type);

    /// Takes the mesh's present shape as the one at rest.
    void GetVertuces();
    /// One frame of the springs.
    void UpdateVertices();
    void ApplyPressureToPoint(engine::Vec3 point, float pressure);

    float bounceSpeed = 0.0f;  ///< The springs' strength, in 1/s².
    float fallForce = 0.0f;    ///< The pressure of each contact point.
    float stiffness = 0.0f;    ///< The damping, in 1/s.

private:
    void OnStart() override { GetVertuces(); }
    void OnFrame() override { UpdateVertices(); }
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<engine::Mesh> _mesh;
    std::vector<JellyVertex> _jellyVertices;
    std::vector<engine::Vec3> _currentMeshVertices;
};

}  // namespace kit
