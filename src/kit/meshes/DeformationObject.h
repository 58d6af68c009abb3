#pragma once

#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/render/MeshRenderer.h"

namespace kit {

/// Dents the mesh on its object for good wherever it collides, and its MeshCollider if it has one.
///
/// A dent pushes towards the object's origin, along each axis on which the contact's local
/// coordinate is positive: the left, the bottom and the back are not pushed in.
class DeformationObject : public engine::Component, public engine::IContactListener {
public:
    static void Describe(engine::Type<DeformationObject>& type);

    /// `point` is in the world, `radius` in the mesh's space.
    void AddDepresion(engine::Vec3 point, float radius, float damageMultiply);
    /// Hands the vertices to the mesh, and rebuilds the collider.
    void UpdateMeshVerticies();

    /// A vertex that has moved this far moves no more. It also limits each push, axis by axis.
    float maxDeform = 0.1f;
    float damageFalloff = 1.0f;  ///< The share of a push that is lost at the dent's rim.

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// The mesh to dent; the first call takes its shape as the undented one.
    engine::Mesh& OwnMesh();

    float _deformRadius = 1.0f;
    float _damageMultiplay = 1.0f;
    std::vector<engine::Vec3> _startingVerticies;
    std::vector<engine::Vec3> _meshVerticies;
};

}  // namespace kit
