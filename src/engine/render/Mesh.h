#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/data/Asset.h"
#include "engine/render/MeshPart.h"
#include "engine/render/Picture.h"

namespace engine {

/// The built-in meshes, centred and one metre on every side, but for the cylinder and the capsule
/// (2 m tall), the plane (10 m a side, facing up) and the quad (facing -z).
enum class Primitive { Cube, Sphere, Capsule, Cylinder, Cone, Plane, Quad };
ENGINE_ENUM_NAMES(Primitive, Cube, Sphere, Capsule, Cylinder, Cone, Plane, Quad)

/// The triangles of one material slot on one bone, with the vertices that only they use.
struct MeshSection {
    int slot = 0;
    int bone = -1;  ///< A place in MeshData::bones; -1 for the renderer's own object.
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Bounds bounds;
};

/// Triangles, whose corners run clockwise seen from the front. The first four lists run parallel.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    std::vector<std::uint32_t> indices;
    std::vector<MeshSection> sections;  ///< In order of slot.
    std::vector<std::string> bones;
};

/// A shape to draw or to collide with. In data it is composed from parts: see docs/rendering.md.
class Mesh : public Asset {
public:
    static void Describe(Type<Mesh>& type);

    /// Shared: never change or destroy it.
    static Ref<Mesh> Of(Primitive primitive);
    /// A new mesh, which its maker must destroy.
    static Ref<Mesh> Compose(std::span<const MeshPart> parts);
    /// A new mesh with this one's present vertices, which its maker must destroy.
    Ref<Mesh> Clone() const;

    const MeshData& Data() const { return _data; }
    std::span<const Vec3> Vertices() const { return _data.positions; }
    /// Three to a triangle.
    std::span<const std::uint32_t> Indices() const { return _data.indices; }
    const Bounds& GetBounds() const { return _bounds; }

    /// Throws unless there are as many as before. Normals and bounds stay until recalculated.
    void SetVertices(std::span<const Vec3> positions);
    void RecalculateBounds();
    void RecalculateNormals();

    /// Differs from its last reading when vertices or normals were written since.
    std::uint32_t Version() const { return _version; }

private:
    void OnLoaded() override;
    void SetData(MeshData data);

    std::vector<MeshPart> _parts;
    MeshData _data;
    Bounds _bounds;
    std::uint32_t _version = 0;
};

}  // namespace engine
