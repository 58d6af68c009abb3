/*
 * Each contact point of a collision pushes the nearby vertices of the object's own mesh, and the
 * result goes to the renderer and the collider. Two vertex lists are kept, the undented shape and
 * the present one, and the gap between them tells when a vertex has moved far enough. Both are
 * filled on first use, so no set-up call is needed.
 */
#include "kit/meshes/DeformationObject.h"

#include "engine/physics/Colliders.h"

namespace kit {

using engine::Vec3;

void DeformationObject::Describe(engine::Type<DeformationObject>& type) {
    type.Field("maxDeform", &DeformationObject::maxDeform);
    type.Field("damageFalloff", &DeformationObject::damageFalloff);
    type.Field("_deformRadius", &DeformationObject::_deformRadius);
    type.Field("_damageMultiplay", &DeformationObject::_damageMultiplay);
    type.Operation("UpdateMeshVerticies", &DeformationObject::UpdateMeshVerticies);
}

void DeformationObject::AddDepresion(Vec3 point, float radius, float damageMultiply) {
    // Called for its side effect: the loop needs both vertex lists filled.
    OwnMesh();
    const Vec3 local = GetTransform().PointToLocal(point);
    for (std::size_t index = 0; index < _meshVerticies.size(); ++index) {
        Vec3& vertex = _meshVerticies[index];
        const float distance = glm::distance(vertex, local);
        // The strict comparison also keeps a zero radius from reaching the division below. The
        // limit is tested before the push, so the last push may carry a vertex past it.
        if (distance < radius && glm::distance(_startingVerticies[index], vertex) < maxDeform) {
            const float strength = 1.0f - distance / radius * damageFalloff;
            // The push follows the contact's local position, not the vertex's: (0.04, -0.5, 2) at
            // strength 0.5 and a limit of 0.1 gives (0.02, 0, 0.1). The multiplier comes after the
            // clamp and can exceed the limit.
            vertex -= glm::clamp(strength * local, 0.0f, maxDeform) * damageMultiply;
        }
    }
    UpdateMeshVerticies();
}

void DeformationObject::UpdateMeshVerticies() {
    engine::Mesh& mesh = OwnMesh();
    mesh.SetVertices(_meshVerticies);
    mesh.RecalculateNormals();  // Or the light would not show the dent.
    if (const auto collider = GetComponent<engine::MeshCollider>()) {
        collider->SetMesh(mesh);
    }
}

void DeformationObject::OnCollisionEnter(const engine::Collision& collision) {
    for (const engine::ContactPoint& contact : collision.contacts) {
        AddDepresion(contact.point, _deformRadius, _damageMultiplay);
    }
}

engine::Mesh& DeformationObject::OwnMesh() {
    engine::Mesh& mesh = *GetComponent<engine::MeshRenderer>()->OwnMesh();
    // An empty list marks the first call; after that the starting shape stays fixed, so the limit
    // covers the sum of all dents.
    if (_startingVerticies.empty()) {
        _startingVerticies = _meshVerticies = mesh.Data().positions;
    }
    return mesh;
}

}  // namespace kit
