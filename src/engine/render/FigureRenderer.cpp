/*
 * Places each section of a mesh by the matrix of the bone it names, both for drawing and for
 * bounds. FindBones looks the names up on loading and on creation, and fills `_bones` in the
 * mesh's order, so that a section's bone number is an index into it. WorldBounds and Submit both
 * ask BoneOf, so the bounds cover just the sections that are drawn.
 */
#include "engine/render/FigureRenderer.h"

#include <fmt/core.h>

#include "engine/render/internal/DrawList.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// Depth first.
Transform* FindNamed(Transform& root, const std::string& name) {
    // The root itself counts, and if several objects share the name the first one met wins.
    if (root.Name() == name) {
        return &root;
    }
    for (Transform* child : root.Children()) {
        if (Transform* found = FindNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void FigureRenderer::Describe(Type<FigureRenderer>& type) {
    type.Extends<Renderer>();
    type.Field("mesh", &FigureRenderer::_mesh);
    type.Field("root", &FigureRenderer::_root);
}

Bounds FigureRenderer::WorldBounds() const {
    std::optional<Bounds> all;
    for (const MeshSection& section : Sections()) {
        if (const Transform* bone = BoneOf(section)) {
            const Bounds box = section.bounds.Transformed(bone->Matrix());
            // The first box starts the union, so the world's origin is not drawn into it. With no
            // section visible, the result is an empty box at the object's position.
            all = all.value_or(box);
            all->Encapsulate(box);
        }
    }
    return all.value_or(Bounds::Around(GetTransform().Position(), kZero));
}

void FigureRenderer::Submit(DrawList& list) const {
    for (const MeshSection& section : Sections()) {
        if (const Transform* bone = BoneOf(section)) {
            list.AddPosedSection(_mesh->Data(), section, bone->Matrix());
        }
    }
}

void FigureRenderer::OnLoaded() {
    FindBones();
}

void FigureRenderer::OnCreate() {
    FindBones();
}

void FigureRenderer::FindBones() {
    // Emptied first because this can run more than once, and leftovers would shift the indices.
    _bones.clear();
    if (!_mesh) {
        return;
    }
    for (const std::string& name : _mesh->Data().bones) {
        _bones.push_back(FindNamed(_root ? *_root : GetTransform(), name));
        if (!_bones.back()) {
            throw DataError(fmt::format("the figure has no bone \"{}\"", name));
        }
    }
}

std::span<const MeshSection> FigureRenderer::Sections() const {
    return _mesh ? _mesh->Data().sections : std::span<const MeshSection>();
}

const Transform* FigureRenderer::BoneOf(const MeshSection& section) const {
    // A negative number marks a section without a bone, which follows this object.
    if (section.bone < 0) {
        return &GetTransform();
    }
    const auto index = static_cast<std::size_t>(section.bone);
    // An index beyond the list counts as not drawn, like a bone that is gone or inactive.
    const Transform* bone = index < _bones.size() ? _bones[index].Get() : nullptr;
    return bone != nullptr && bone->GetObject().IsActive() ? bone : nullptr;
}

}  // namespace engine
