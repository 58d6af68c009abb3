/*
 * Holds a mesh's triangles and keeps what is derived from them in step. Built-in shapes, composed
 * parts and loaded data all pass through ComposeMesh and then SetData, which sets the bounds and
 * raises the version. Later edits to vertices raise the version too, but leave bounds and normals
 * for the caller to recalculate.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Global.h"
#include "engine/render/internal/MeshComposer.h"

namespace engine {
namespace {

Global<std::array<Ref<Mesh>, EnumMembers<Primitive>().size()>> primitives;

MeshPart PartFor(Primitive primitive) {
    constexpr int kSegments = 16;
    switch (primitive) {
        case Primitive::Sphere:
            return {.shape = PartShape::Sphere, .segments = kSegments};
        case Primitive::Capsule:
            return {.shape = PartShape::Capsule, .size = {1, 2, 1}, .segments = kSegments};
        case Primitive::Cylinder:
            return {.shape = PartShape::Cylinder, .size = {1, 2, 1}, .segments = kSegments};
        case Primitive::Cone:
            return {.shape = PartShape::Cone, .segments = kSegments};
        case Primitive::Plane:
            return {.shape = PartShape::Plane, .size = Vec3(10.0f)};
        case Primitive::Quad:
            // A plane faces up, so a quarter turn about x makes it the upright quad.
            return {.shape = PartShape::Plane, .rotation = Euler(-90.0f, 0.0f, 0.0f)};
        case Primitive::Cube:
            break;
    }
    return {.shape = PartShape::Box};
}

}  // namespace

void Mesh::Describe(Type<Mesh>& type) {
    type.Field("parts", &Mesh::_parts);
}

// The slot is held by reference, so the mesh built on the first request stays in the table for
// later ones.
Ref<Mesh> Mesh::Of(Primitive primitive) {
    Ref<Mesh>& mesh = primitives->at(static_cast<std::size_t>(primitive));
    if (!mesh) {
        mesh = Compose(std::array{PartFor(primitive)});
        mesh->SetName(std::string(EnumName(primitive)));
    }
    return mesh;
}

Ref<Mesh> Mesh::Compose(std::span<const MeshPart> parts) {
    // Composed before the asset is made, so a failure here leaves no empty mesh behind.
    MeshData data = ComposeMesh(parts);
    const Ref<Mesh> mesh = MakeAsset<Mesh>();
    mesh->SetData(std::move(data));
    return mesh;
}

Ref<Mesh> Mesh::Clone() const {
    const Ref<Mesh> mesh = MakeAsset<Mesh>(Name());
    mesh->SetData(_data);
    return mesh;
}

void Mesh::SetVertices(std::span<const Vec3> positions) {
    // The indices, the sections and the parallel lists all count on this number of vertices.
    if (positions.size() != _data.positions.size()) {
        throw std::invalid_argument("a mesh's number of vertices cannot change");
    }
    std::ranges::copy(positions, _data.positions.begin());
    ++_version;
}

void Mesh::RecalculateBounds() {
    _bounds = BoundsOf(Vertices());
    // Sections keep bounds of their own, each over its own run of vertices.
    for (MeshSection& section : _data.sections) {
        section.bounds = BoundsOf(Vertices().subspan(section.firstVertex, section.vertexCount));
    }
}

void Mesh::RecalculateNormals() {
    std::ranges::fill(_data.normals, kZero);
    for (std::size_t first = 0; first < _data.indices.size(); first += 3) {
        const auto triangle = Indices().subspan(first, 3);
        const Vec3 origin = _data.positions[triangle[0]];
        // The cross product's length is twice the triangle's area, so large triangles weigh more
        // in a shared vertex's normal: legs of 1 and 1 add a length of 1, legs of 2 and 2 add 4.
        const Vec3 areaNormal = glm::cross(_data.positions[triangle[1]] - origin,
                                           _data.positions[triangle[2]] - origin);
        for (const std::uint32_t vertex : triangle) {
            _data.normals[vertex] += areaNormal;
        }
    }
    std::ranges::transform(_data.normals, _data.normals.begin(), &UnitNormal);
    ++_version;
}

void Mesh::OnLoaded() {
    SetData(ComposeMesh(_parts));
}

void Mesh::SetData(MeshData data) {
    _data = std::move(data);
    RecalculateBounds();
    ++_version;
}

}  // namespace engine
