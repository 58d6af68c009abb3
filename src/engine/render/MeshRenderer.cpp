/*
 * Chooses which mesh an object shows and hands it to the draw list with the object's matrix. A
 * private copy, once made, comes before the shared mesh, and this renderer must destroy it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/internal/DrawList.h"
#include "engine/scene/Transform.h"

namespace engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Extends<Renderer>();
    type.Field("mesh", &MeshRenderer::_mesh);
    type.Field("primitive", &MeshRenderer::_primitive);
    type.Operation("SetMesh", &MeshRenderer::SetMesh);
}

Ref<Mesh> MeshRenderer::GetMesh() const {
    if (_ownMesh) {
        return _ownMesh;
    }
    return !_mesh && _primitive ? Mesh::Of(*_primitive) : _mesh;
}

void MeshRenderer::SetMesh(Ref<Mesh> mesh) {
    // GetMesh prefers the private copy, so it must go before another mesh can show. Setting that
    // very copy keeps it alive.
    if (mesh != _ownMesh) {
        Destroy(std::exchange(_ownMesh, nullptr));
    }
    _mesh = mesh;
    _primitive.reset();
}

// Copies on the first call only, so later calls keep earlier edits. A mesh must be set by then.
Ref<Mesh> MeshRenderer::OwnMesh() {
    if (!_ownMesh) {
        _ownMesh = GetMesh()->Clone();
    }
    return _ownMesh;
}

Bounds MeshRenderer::WorldBounds() const {
    const Ref<Mesh> mesh = GetMesh();
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform().Matrix());
}

void MeshRenderer::Submit(DrawList& list) const {
    if (const Ref<Mesh> mesh = GetMesh()) {
        list.AddMesh(*mesh, GetTransform().Matrix());
    }
}

void MeshRenderer::OnDestroy() {
    Renderer::OnDestroy();
    Destroy(_ownMesh);
}

Ref<Object> CreatePrimitive(Primitive primitive) {
    const Ref<Object> object = Object::Create(std::string(EnumName(primitive)));
    object->AddComponent<MeshRenderer>()->SetMesh(Mesh::Of(primitive));
    return object;
}

}  // namespace engine
