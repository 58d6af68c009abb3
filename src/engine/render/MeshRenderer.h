#pragma once

#include <optional>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Holds an object's mesh, and draws it.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    /// The `mesh`, else the `primitive`, else unset. Others may share it.
    Ref<Mesh> GetMesh() const;
    void SetMesh(Ref<Mesh> mesh);
    /// The mesh as a copy that only this renderer uses, and that ends with it.
    Ref<Mesh> OwnMesh();

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    void OnDestroy() override;

    Ref<Mesh> _mesh;
    std::optional<Primitive> _primitive;
    Ref<Mesh> _ownMesh;
};

/// A new object that shows a primitive and is named after it: "Cube". It has no collider.
Ref<Object> CreatePrimitive(Primitive primitive);

}  // namespace engine
