/*
 * Builds one mesh out of nested parts. ComposeMesh gives the outer parts to a Composer, whose Add
 * makes the mirror images and AddCopies the repeats of a part, going down into the parts within. A
 * Style carries placement, colour, slot and bone down this path. Sculpt shapes a part's solid and
 * SolidWriter appends it to the piece of its slot and bone; Finish then joins the pieces, so it
 * must come last. Random numbers are drawn in a fixed order, so an extra draw changes what follows
 * it in the same stream.
 */
#include "engine/render/internal/MeshComposer.h"

#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Random.h"
#include "engine/render/internal/Solid.h"

namespace engine {
namespace {

/// Counts corners and placements, so that nested repeats cannot fill the memory.
constexpr std::size_t kBudget = 300'000;
/// Faces whose normals agree less than this keep a crease between them in a smooth shape.
constexpr float kCreaseCosine = 0.42f;

/// What a part hands down to its shape and to the parts in it.
struct Style {
    Mat4 placement;
    bool mirrored = false;
    Color color = kWhite;
    std::optional<Color> topColor;
    float mottle = 0.0f;
    std::optional<bool> smooth;
    std::optional<int> segments;
    int slot = 0;
    std::string bone;
};

Style Inherit(Style style, const MeshPart& part) {
    style.color = part.color.value_or(style.color);
    // A part's own colour also drops an inherited top colour, or the old one would tint the new.
    style.topColor = part.color || part.topColor ? part.topColor : style.topColor;
    style.mottle = part.mottle.value_or(style.mottle);
    style.smooth = part.smooth ? part.smooth : style.smooth;
    style.segments = part.segments ? part.segments : style.segments;
    style.slot = part.slot.value_or(style.slot);
    style.bone = part.bone.value_or(style.bone);
    // Comes after the plain slot and bone, so that the mirror image of a left arm can go to the
    // right arm's bone.
    if (style.mirrored) {
        style.slot = part.mirrorSlot.value_or(style.slot);
        style.bone = part.mirrorBone.value_or(style.bone);
    }
    return style;
}

bool IsSmooth(const MeshPart& part, const Style& style) {
    using enum PartShape;
    const PartShape shape = *part.shape;
    const bool isRound = shape == Sphere || shape == Capsule || shape == Cylinder ||
                         shape == Cone || shape == Torus || shape == Lathe;
    return style.smooth.value_or(isRound && part.roughness == 0.0f && style.mottle == 0.0f);
}

Vec3 Stray(RandomStream& random, Vec3 reach) {
    // Draws three numbers even where the reach is 0, so later draws do not shift when a scatter is
    // switched off.
    for (int axis = 0; axis < 3; ++axis) {
        reach[axis] *= random.Range(-1.0f, 1.0f);
    }
    return reach;
}

Mat4 PlacementOfCopy(const MeshPart& part, int copy, RandomStream& random) {
    const PartRepeat& repeat = part.repeat;
    const auto steps = static_cast<float>(copy);
    const bool spans = part.from && part.to;
    // Between two points the part is centred on their middle and its up axis follows the line;
    // `position` and `rotation` are then ignored.
    Vec3 position = spans ? (*part.from + *part.to) * 0.5f : part.position;
    Quat rotation = spans ? FromToRotation(kUp, *part.to - *part.from) : part.rotation;
    // Goes by powers: a repeat scale of 0.5 gives copies 0, 1, 2 and 3 the factors 1, 0.5, 0.25
    // and 0.125.
    Vec3 scale = part.scale * glm::pow(repeat.scale, Vec3(steps));
    position += repeat.offset * steps + Stray(random, repeat.scatter);
    rotation = Euler(Stray(random, repeat.scatterRotation)) * rotation;
    scale *= 1.0f + repeat.scatterScale * random.Range(-1.0f, 1.0f);
    // The repeat's rotation comes after the offset and turns about the outer origin, so a part at
    // x = 1 with quarter turns about y and a count of 4 forms a ring.
    const Mat4 placed = glm::translate(glm::mat4_cast(Euler(repeat.rotation * steps)), position);
    return glm::scale(placed * glm::mat4_cast(rotation), scale);
}

/// Where each corner lies in the box around them all, 0..1 on each axis.
std::vector<Vec3> SharesOfBox(std::span<const Vec3> corners) {
    const Bounds box = BoundsOf(corners);
    std::vector<Vec3> shares;
    for (const Vec3& corner : corners) {
        // On a flat axis the floor avoids 0 / 0, and the share is 0.
        shares.push_back((corner - box.min) / glm::max(box.Size(), 1e-6f));
    }
    return shares;
}

/// Lays the texture once over each side of the shape's box.
Vec2 BoxUv(Vec3 share, Vec3 normal) {
    const Vec3 weight = glm::abs(normal);
    if (weight.y >= weight.x && weight.y >= weight.z) {
        return {share.x, share.z};
    }
    if (weight.x > weight.z) {
        // Opposite sides run opposite ways, so that the picture reads the same from outside on
        // both.
        return {normal.x > 0.0f ? share.z : 1.0f - share.z, share.y};
    }
    return {normal.z < 0.0f ? share.x : 1.0f - share.x, share.y};
}

/// Appends a solid to a mesh, sharing vertices wherever faces agree on them.
class SolidWriter {
public:
    SolidWriter(const Solid& solid, const Style& style, bool smooth, MeshData& mesh)
        : _solid(solid),
          _style(style),
          _mesh(mesh),
          _normalMatrix(glm::transpose(glm::inverse(glm::mat3(style.placement)))),
          _shares(SharesOfBox(solid.corners)),
          _neighbours(solid.corners.size()),
          _written(solid.corners.size()) {
        for (const Solid::Face& face : solid.faces) {
            const Vec3 areaNormal = solid.AreaNormal(face);
            // For a flat solid the lists stay empty, and VertexFor falls back on the face's
            // normal.
            for (std::size_t i = 0; smooth && i < face.size(); ++i) {
                _neighbours[face[i]].push_back(areaNormal);
            }
        }
    }

    void Write(const Solid::Face& face, float brightness) {
        const Vec3 normal = UnitNormal(_solid.AreaNormal(face));
        const bool flipped = glm::determinant(_normalMatrix) < 0.0f;
        // Fans out from corner 0, so 0 1 2 3 gives 0 1 2 and 0 2 3. A mirroring placement swaps
        // the last two, giving 0 2 1, to keep the outside out.
        for (std::size_t i = 2; i < face.size(); ++i) {
            for (const std::size_t at :
                 {std::size_t{0}, flipped ? i : i - 1, flipped ? i - 1 : i}) {
                _mesh.indices.push_back(VertexFor(face[at], normal, brightness));
            }
        }
    }

private:
    std::uint32_t VertexFor(std::uint32_t corner, Vec3 faceNormal, float brightness) {
        Vec3 sum;
        for (const Vec3& neighbour : _neighbours[corner]) {
            // Area normals let large faces weigh more. Faces at a right angle have a cosine of 0
            // and keep their crease; faces 30 degrees apart have 0.87 and blend.
            sum += glm::dot(UnitNormal(neighbour), faceNormal) > kCreaseCosine ? neighbour : kZero;
        }
        const Vec3 localNormal = sum == kZero ? faceNormal : sum;
        const Vec3 normal = UnitNormal(_normalMatrix * localNormal);
        const Color shade =
            Lerp(_style.color, _style.topColor.value_or(_style.color), _shares[corner].y);
        const Color32 color = Color32::From((shade * brightness).WithAlpha(shade.a));
        // Normal and colour are enough to compare, as the uv follows from the normal. A corner
        // where three flat faces meet at right angles gets three vertices.
        for (const std::uint32_t vertex : _written[corner]) {
            if (_mesh.normals[vertex] == normal && _mesh.colors[vertex] == color) {
                return vertex;
            }
        }
        _written[corner].push_back(static_cast<std::uint32_t>(_mesh.positions.size()));
        _mesh.positions.emplace_back(_style.placement * Vec4(_solid.corners[corner], 1.0f));
        _mesh.normals.push_back(normal);
        _mesh.uvs.push_back(BoxUv(_shares[corner], localNormal));
        _mesh.colors.push_back(color);
        return _written[corner].back();
    }

    const Solid& _solid;
    const Style& _style;
    MeshData& _mesh;
    glm::mat3 _normalMatrix;
    // For each corner:
    std::vector<Vec3> _shares;
    std::vector<std::vector<Vec3>> _neighbours;        ///< The area normals to smooth over.
    std::vector<std::vector<std::uint32_t>> _written;  ///< Its vertices so far.
};

Solid Sculpt(const MeshPart& part, const Style& style, RandomStream& random) {
    Vec3 size = part.size;
    if (part.from && part.to) {
        size.y = glm::distance(*part.from, *part.to);
    }
    Solid solid = Solid::Of(part, size, style.segments);
    // Taken before anything moves, so the taper goes by the untouched heights: a taper of 0.5
    // narrows to 0.75 halfway up.
    const std::vector<Vec3> shares = SharesOfBox(solid.corners);
    // Corners that coincide stray together, or the shape would crack open.
    std::map<std::array<float, 3>, Vec3> strays;
    for (std::size_t i = 0; i < solid.corners.size(); ++i) {
        Vec3& corner = solid.corners[i];
        corner *= Lerp(kOne, Vec3(part.taper.x, 1.0f, part.taper.y), shares[i].y);
        if (part.roughness != 0.0f) {
            const Vec3 stray = Stray(random, Vec3(part.roughness));
            // try_emplace keeps the first stray drawn for a place; the key is the corner after
            // tapering, compared exactly.
            corner += strays.try_emplace({corner.x, corner.y, corner.z}, stray).first->second;
        }
    }
    if (part.roughness != 0.0f) {
        // Four corners that strayed need no longer lie in one plane.
        solid.SplitIntoTriangles();
    }
    // A taper of 0 pulls the top's corners together; faces left without area have no normal to
    // write.
    std::erase_if(solid.faces, [&](const auto& face) { return solid.AreaNormal(face) == kZero; });
    return solid;
}

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

class Composer {
public:
    void Add(const MeshPart& part, const Style& outer, RandomStream& outerRandom) {
        if (!part.shape && part.parts.empty()) {
            throw DataError("a mesh's part needs a shape or parts");
        }
        // Drawn even when the part has a seed of its own, so setting one leaves its siblings as
        // they were.
        const std::uint32_t drawnSeed = outerRandom.Next();
        const int mirror = static_cast<int>(part.mirror);
        for (int axes = 0; axes <= mirror; ++axes) {
            // Bits 1, 2 and 4 stand for x, y and z, and the loop takes the subsets of `mirror`: 5
            // gives 0, 1, 4 and 5, where 0 is the part itself.
            if ((axes & mirror) != axes) {
                continue;
            }
            Style image = outer;
            const Vec3 flip = 1.0f - 2.0f * Vec3(axes & 1, (axes >> 1) & 1, axes >> 2);
            image.placement = glm::scale(outer.placement, flip);
            image.mirrored = outer.mirrored || axes != 0;
            // The images start from the same seed, so their random details match.
            RandomStream random(part.seed ? static_cast<std::uint32_t>(*part.seed) : drawnSeed);
            AddCopies(part, Inherit(image, part), random);
        }
    }

    MeshData Finish() const {
        MeshData mesh;
        // The map's order sorts sections by slot, then bone name, and their indices lie back to
        // back, as DrawList::AddMesh needs to merge them.
        for (const auto& [key, piece] : _pieces) {
            const MeshSection section{key.first,
                                      BoneNumber(mesh, key.second),
                                      static_cast<std::uint32_t>(mesh.positions.size()),
                                      static_cast<std::uint32_t>(piece.positions.size()),
                                      static_cast<std::uint32_t>(mesh.indices.size()),
                                      static_cast<std::uint32_t>(piece.indices.size())};
            mesh.sections.push_back(section);
            Append(mesh.positions, piece.positions);
            Append(mesh.normals, piece.normals);
            Append(mesh.uvs, piece.uvs);
            Append(mesh.colors, piece.colors);
            for (const std::uint32_t index : piece.indices) {
                mesh.indices.push_back(section.firstVertex + index);
            }
        }
        return mesh;
    }

private:
    static int BoneNumber(MeshData& mesh, const std::string& name) {
        if (name.empty()) {
            return -1;
        }
        if (std::ranges::count(mesh.bones, name) == 0) {
            mesh.bones.push_back(name);
        }
        return static_cast<int>(std::ranges::find(mesh.bones, name) - mesh.bones.begin());
    }

    void AddCopies(const MeshPart& part, const Style& style, RandomStream& random) {
        for (int copy = 0; copy < part.repeat.count; ++copy) {
            Spend(1);
            Style placed = style;
            placed.placement *= PlacementOfCopy(part, copy, random);
            if (part.shape) {
                AddShape(part, placed, random);
            }
            for (const MeshPart& inner : part.parts) {
                Add(inner, placed, random);
            }
        }
    }

    void AddShape(const MeshPart& part, const Style& style, RandomStream& random) {
        const Solid solid = Sculpt(part, style, random);
        Spend(solid.corners.size());
        SolidWriter writer(solid, style, IsSmooth(part, style), _pieces[{style.slot, style.bone}]);
        for (const Solid::Face& face : solid.faces) {
            // One draw a face: a mottle of 0.1 gives a brightness from 0.9 to 1.1.
            writer.Write(face, 1.0f + style.mottle * random.Range(-1.0f, 1.0f));
        }
    }

    void Spend(std::size_t amount) {
        _spent += amount;
        if (_spent > kBudget) {
            throw DataError("a mesh has too many corners");
        }
    }

    std::map<std::pair<int, std::string>, MeshData> _pieces;  ///< By slot and bone.
    std::size_t _spent = 0;
};

}  // namespace

MeshData ComposeMesh(std::span<const MeshPart> parts) {
    Composer composer;
    // One stream serves the outer parts, so putting a part in between changes the drawn seeds of
    // those after it.
    RandomStream random;
    for (const MeshPart& part : parts) {
        composer.Add(part, {}, random);
    }
    return composer.Finish();
}

Bounds BoundsOf(std::span<const Vec3> points) {
    // Starting from the first point keeps the origin out: x of 5 and 7 gives 5 to 7.
    Bounds bounds = points.empty() ? Bounds() : Bounds{points[0], points[0]};
    for (const Vec3& point : points) {
        bounds.Encapsulate(point);
    }
    return bounds;
}

}  // namespace engine
