/*
 * Simulates each mesh vertex as a damped spring about its resting place. GetVertuces must run
 * before UpdateVertices, since it fetches the mesh and builds the springs; OnStart sees to that.
 * Collisions only add velocity, and the following frames turn it into movement and write it to the
 * mesh.
 */
#include "kit/meshes/JellyObject.h"

#include "engine/time/Time.h"

namespace kit {

using engine::Time;
using engine::Vec3;

void JellyVertex::UpdateVelocity(float bounceSpeed) {
    // The pull grows with the displacement: 0.2 off at a bounceSpeed of 50 and a step of 0.02
    // changes the velocity by 0.2 towards rest.
    currentVelocity -= GetCurrentDisplacement() * bounceSpeed * Time::Delta();
}

void JellyVertex::Settle(float stiffness) {
    // A stiffness of 5 at a step of 0.02 keeps 0.9 of the velocity. The product must stay below 1,
    // or the factor stops or reverses the motion.
    currentVelocity *= 1.0f - stiffness * Time::Delta();
}

void JellyVertex::ApplyPressureToVertex(const engine::Transform& transform, Vec3 position,
                                        float pressure) {
    const Vec3 away = currentVertexPosition - transform.PointToLocal(position);
    // Adding 1 keeps the divisor off zero: the full pressure is felt at the point itself, half at
    // distance 1 and a fifth at distance 2.
    const float felt = pressure / (1.0f + engine::SqrLength(away));
    currentVelocity += engine::Normalized(away) * felt * Time::Delta();
}

void JellyObject::Describe(engine::Type<JellyObject>& type) {
    type.Namespace("Main.Entity.Jelly");
    type.Field("bounceSpeed", &JellyObject::bounceSpeed);
    type.Field("fallForce", &JellyObject::fallForce);
    type.Field("stiffness", &JellyObject::stiffness);
    type.Operation("GetVertuces", &JellyObject::GetVertuces);
    type.Operation("UpdateVertices", &JellyObject::UpdateVertices);
}

void JellyObject::GetVertuces() {
    _mesh = GetComponent<engine::MeshRenderer>()->OwnMesh();
    _currentMeshVertices = _mesh->Data().positions;
    // Cleared so that a repeated call replaces the springs rather than doubling them; any wobble
    // in progress is dropped.
    _jellyVertices.clear();
    for (const Vec3& position : _currentMeshVertices) {
        _jellyVertices.push_back({_jellyVertices.size(), position, position});
    }
}

void JellyObject::UpdateVertices() {
    for (JellyVertex& vertex : _jellyVertices) {
        // The velocity is brought up to date before the position uses it, which keeps springs
        // steadier than stepping with the old velocity.
        vertex.UpdateVelocity(bounceSpeed);
        vertex.Settle(stiffness);
        vertex.currentVertexPosition += vertex.currentVelocity * Time::Delta();
        _currentMeshVertices[vertex.verticeIndex] = vertex.currentVertexPosition;
    }
    // The bounds and normals are derived from the vertices, so these must be set first.
    _mesh->SetVertices(_currentMeshVertices);
    _mesh->RecalculateBounds();
    _mesh->RecalculateNormals();
}

void JellyObject::ApplyPressureToPoint(Vec3 point, float pressure) {
    for (JellyVertex& vertex : _jellyVertices) {
        vertex.ApplyPressureToVertex(GetTransform(), point, pressure);
    }
}

void JellyObject::OnCollisionEnter(const engine::Collision& collision) {
    for (const engine::ContactPoint& contact : collision.contacts) {
        // Scaled about the world's origin: the further out a jelly stands, the less it wobbles.
        ApplyPressureToPoint(contact.point * 1.1f, fallForce);
    }
}

}  // namespace kit
