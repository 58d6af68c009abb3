#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh whose parts move with bones: the objects below `root` that its parts name.
///
/// Bones are found once, so a limb stays drawn wherever it is moved in the tree; it vanishes while
/// its bone is inactive or destroyed. All figures with one material take one draw call.
class FigureRenderer : public Renderer {
public:
    static void Describe(Type<FigureRenderer>& type);

    Ref<Mesh> GetMesh() const { return _mesh; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    void OnLoaded() override;
    void OnCreate() override;

    /// Throws when one is missing.
    void FindBones();
    std::span<const MeshSection> Sections() const;
    /// Null while the section is not drawn.
    const Transform* BoneOf(const MeshSection& section) const;

    Ref<Mesh> _mesh;
    Ref<Transform> _root;  ///< By default, this object.
    std::vector<Ref<Transform>> _bones;
};

}  // namespace engine
