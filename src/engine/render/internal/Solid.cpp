/*
 * Builds the polygons of one part: Solid::Of picks a builder by shape and gets back corners plus
 * faces that list corner indices. Round shapes become a profile that Lathe turns about y,
 * extrusions stack copies of an outline along z, and the others place their corners directly.
 * Faces should run anticlockwise seen from outside: the closed convex builders leave that to
 * FacingOutwards, while Lathe and Extrude take it from the direction of their outline.
 * SplitIntoTriangles cuts the finished polygons up afterwards.
 */
#include "engine/render/internal/Solid.h"

#include <map>
#include <numeric>
#include <utility>

#include <fmt/core.h>

namespace engine {
namespace {

using Outline = std::vector<Vec2>;

constexpr int kDefaultSegments = 12;

// Both limits are allowed. Anything outside them is an error in the data and is not clamped.
int Checked(int segments, int min, int max) {
    if (segments < min || segments > max) {
        throw DataError(fmt::format("this shape takes from {} to {} segments", min, max));
    }
    return segments;
}

float Share(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// Spares a convex shape the care of listing each face the right way round.
Solid FacingOutwards(Solid solid) {
    // The mean of the corners lies inside any convex solid, so a face whose normal points towards
    // it is the wrong way round. A hollow shape such as a torus would break this.
    const Vec3 inside = std::accumulate(solid.corners.begin(), solid.corners.end(), kZero) /
                        static_cast<float>(solid.corners.size());
    for (Solid::Face& face : solid.faces) {
        if (glm::dot(solid.AreaNormal(face), solid.corners[face[0]] - inside) < 0.0f) {
            std::ranges::reverse(face);
        }
    }
    return solid;
}

/// Adds the faces between two rings of as many corners. A ring that repeats one corner is a tip.
void Bridge(Solid& solid, const Solid::Face& lower, const Solid::Face& upper) {
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        Solid::Face face{lower[i], lower[next], upper[next], upper[i]};
        // Next to a tip two neighbouring corners are the same, which turns the quad into a
        // triangle. Between two tips only two corners remain, and the face is dropped.
        face.erase(std::unique(face.begin(), face.end()), face.end());
        if (face.size() > 2) {
            solid.faces.push_back(std::move(face));
        }
    }
}

Solid Box(Vec3 size, float bevel) {
    const Vec3 half = size * 0.5f;
    // Staying just below half the smallest side keeps the flat faces from shrinking to nothing.
    bevel = Clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}) * 0.99f);
    // Each of the eight corners, whose number has a bit for each axis, is split into one per axis.
    Solid solid;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign = Vec3(corner & 1, (corner >> 1) & 1, corner >> 2) * 2.0f - 1.0f;
        for (int axis = 0; axis < 3; ++axis) {
            // The copy for an axis reaches the full half size along that axis and stops short by
            // the bevel along the others. For size 2 and bevel 0.2, the x copy of corner 7 is (1,
            // 0.8, 0.8).
            Vec3 reach = half - bevel;
            reach[axis] = half[axis];
            solid.Add(sign * reach);
        }
    }
    const auto at = [](std::uint32_t corner, std::uint32_t axis) { return corner * 3 + axis; };
    for (std::uint32_t axis = 0; axis < 3; ++axis) {
        const std::uint32_t second = (axis + 1) % 3;
        const std::uint32_t third = (axis + 2) % 3;
        const std::uint32_t a = 1u << axis;
        const std::uint32_t b = 1u << second;
        const std::uint32_t c = 1u << third;
        // The two flat faces across this axis, each made of its four corners' copies for that
        // axis.
        for (const std::uint32_t side : {0u, a}) {
            solid.faces.push_back(
                {at(side, axis), at(side | b, axis), at(side | b | c, axis), at(side | c, axis)});
        }
        // The four bevel strips that run along this axis, each joining the copies for the other
        // two axes at both ends. With no bevel they have no area but stay in the list.
        for (const std::uint32_t edge : {0u, b, c, b | c}) {
            solid.faces.push_back(
                {at(edge, second), at(edge, third), at(edge | a, third), at(edge | a, second)});
        }
    }
    // The small triangle that closes the gap between the three copies of a corner.
    for (std::uint32_t corner = 0; corner < 8; ++corner) {
        solid.faces.push_back({at(corner, 0), at(corner, 1), at(corner, 2)});
    }
    return FacingOutwards(std::move(solid));
}

Solid Wedge(Vec3 size) {
    // The upright side stands at +z, and the slope climbs to its top edge from the bottom edge at
    // -z.
    Solid solid{{{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
                {{0, 1, 2, 3}, {2, 3, 5, 4}, {0, 1, 4, 5}, {1, 2, 4}, {0, 3, 5}}};
    for (Vec3& corner : solid.corners) {
        corner *= size * 0.5f;
    }
    return FacingOutwards(std::move(solid));
}

Solid Sheet(Vec3 size, int cells) {
    Solid solid;
    const auto row = static_cast<std::uint32_t>(cells + 1);
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const std::uint32_t last =
                solid.Add(Vec3(Share(x, cells) - 0.5f, 0.0f, Share(z, cells) - 0.5f) * size);
            // From the second row and column on, each new corner completes a cell with three
            // earlier ones. With 2 cells a row has 3 corners, so corner 4 closes the face 0, 3, 4,
            // 1, which looks up.
            if (x > 0 && z > 0) {
                solid.faces.push_back({last - row - 1, last - 1, last, last - row});
            }
        }
    }
    return solid;
}

// Cuts each triangle into four and pushes the new corners out to the unit sphere. It needs
// triangles on that sphere, so it must run before the corners are scaled to size.
void Subdivide(Solid& solid) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    const auto middle = [&](std::uint32_t a, std::uint32_t b) {
        // The ordered pair is the same from both triangles at an edge, so they share one middle
        // corner and no seam opens.
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b));
        if (isNew) {
            entry->second = solid.Add(Normalized(solid.corners[a] + solid.corners[b]));
        }
        return entry->second;
    };
    // The old faces are moved out first, so the loop does not walk a list it is adding to.
    for (const Solid::Face& face : std::exchange(solid.faces, {})) {
        const Solid::Face inner{middle(face[0], face[1]), middle(face[1], face[2]),
                                middle(face[2], face[0])};
        for (std::size_t i = 0; i < 3; ++i) {
            solid.faces.push_back({face[i], inner[i], inner[(i + 2) % 3]});
        }
        solid.faces.push_back(inner);
    }
}

Solid Icosphere(Vec3 size, int subdivisions) {
    Solid solid{{kDown, kUp}};
    constexpr std::uint32_t kAround = 5;
    // Ten corners zigzag around the middle, 36 degrees apart, and normalising puts them at a
    // height of about 0.447 below or above the centre. Each step adds one triangle of the band and
    // one to a pole, 20 in all. Even corners are the low ones and go to corner 0, the bottom; odd
    // ones go to corner 1, the top. Faces may name corners that a later step adds.
    for (std::uint32_t i = 0; i < 2 * kAround; ++i) {
        const float angle = static_cast<float>(i) * kPi / kAround;
        solid.Add(Normalized(Vec3(std::sin(angle), i % 2 == 0 ? -0.5f : 0.5f, std::cos(angle))));
        const auto zigzag = [i](std::uint32_t step) { return 2 + (i + step) % (2 * kAround); };
        solid.faces.push_back({zigzag(0), zigzag(1), zigzag(2)});
        solid.faces.push_back({zigzag(0), zigzag(2), i % 2});
    }
    for (int i = 0; i < subdivisions; ++i) {
        Subdivide(solid);
    }
    for (Vec3& corner : solid.corners) {
        corner *= size * 0.5f;
    }
    return FacingOutwards(std::move(solid));
}

/// Turns (radius, y) points about y. The ends are capped, unless the profile is a loop.
Solid Lathe(const Outline& profile, int segments, Vec3 scale, bool isLoop = false) {
    Solid solid;
    std::vector<Solid::Face> rings;
    for (const Vec2& point : profile) {
        Solid::Face& ring = rings.emplace_back();
        for (int i = 0; i < segments; ++i) {
            // Half a step of offset turns flat sides, not edges, towards the axes: 4 segments give
            // 45, 135, 225 and 315 degrees.
            const float angle = 2.0f * kPi * Share(2 * i + 1, 2 * segments);
            const Vec3 corner(std::sin(angle) * point.x, point.y, std::cos(angle) * point.x);
            // On the axis the whole ring is one corner repeated, which Bridge treats as a tip. The
            // tolerance catches a cosine that should be 0 but is rounded.
            ring.push_back(i > 0 && point.x < 1e-5f ? ring[0] : solid.Add(corner * scale));
        }
    }
    // The sides look outwards when the profile climbs from bottom to top; one that descends turns
    // them inwards.
    for (std::size_t i = 1; i < rings.size(); ++i) {
        Bridge(solid, rings[i - 1], rings[i]);
    }
    if (isLoop) {
        Bridge(solid, rings.back(), rings.front());
    } else {
        // Rings run anticlockwise seen from above, so the bottom cap is reversed to look down.
        solid.faces.emplace_back(rings.front().rbegin(), rings.front().rend());
        solid.faces.push_back(rings.back());
    }
    return solid;
}

/// Appends points of a circle, anticlockwise from `from` to `to` radians, both included.
void AddArc(Outline& outline, Vec2 center, Vec2 radii, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(from, to, Share(i, steps));
        outline.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radii);
    }
}

/// The profile of a round shape, with radii as shares of the width.
Outline Profile(const MeshPart& part, Vec3 size, int segments) {
    const float top = size.y * 0.5f;
    // The lower limit keeps the divisions by the width below from dividing by zero.
    const float width = std::max(std::min(size.x, size.z), 1e-4f);
    Outline profile;
    if (part.shape == PartShape::Sphere) {
        // Rounded up to an even number of steps, so that a ring lies on the equator: 12 segments
        // give 6 steps of 30 degrees.
        AddArc(profile, {}, {0.5f, top}, -kPi / 2, kPi / 2, (segments + 3) / 4 * 2);
    } else if (part.shape == PartShape::Capsule) {
        // A capsule lower than it is wide gets flattened caps and no straight middle.
        const float cap = std::min(top, width * 0.5f);
        AddArc(profile, {0.0f, cap - top}, {0.5f, cap}, -kPi / 2, 0.0f, (segments + 3) / 4);
        AddArc(profile, {0.0f, top - cap}, {0.5f, cap}, 0.0f, kPi / 2, (segments + 3) / 4);
    } else if (part.shape == PartShape::Torus) {
        const float tube = std::min(top / width, 0.25f);
        const int steps = Clamp(segments / 2, 4, 8);
        AddArc(profile, {0.5f - tube, 0.0f}, {tube, top}, 0.0f, 2 * kPi, steps);
        // The last point repeats the first, and Lathe closes the loop itself.
        profile.pop_back();
    } else if (part.shape == PartShape::Cone) {
        profile = {{0.5f, -top}, {0.0f, top}};
    } else {
        // The bevel is a length while radii are shares of the width, hence the division. Width 2
        // and bevel 0.2 put the rim at 0.4, which is 0.8 once scaled.
        const float bevel = Clamp(part.bevel, 0.0f, std::min(top, width * 0.5f));
        const float rim = 0.5f - bevel / width;
        profile = {{rim, -top}, {0.5f, bevel - top}, {0.5f, top - bevel}, {rim, top}};
    }
    // Without a bevel the points at each end coincide; kept, they would add rings of needless
    // corners.
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    return profile;
}

// Twice the signed area of the triangle: positive when a, b, c run anticlockwise, 0 when they lie
// on a line.
float Winding(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts an anticlockwise outline into triangles, ear by ear.
std::vector<Solid::Face> Triangulate(const Outline& outline) {
    Solid::Face left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    std::vector<Solid::Face> triangles;
    for (std::size_t tried = 0; left.size() > 2; ++tried) {
        // Each failed try rotates the list by one, so more tries than corners means that no ear
        // was found all the way round.
        if (tried > left.size()) {
            throw DataError("an extrusion's outline crosses itself");
        }
        const Vec2 a = outline[left[0]];
        const Vec2 b = outline[left[1]];
        const Vec2 c = outline[left[2]];
        const auto isInside = [&](std::uint32_t other) {
            const Vec2 p = outline[other];
            // A corner on the new edge from c to a blocks the cut, while one on the two existing
            // edges does not.
            return Winding(a, b, p) > 0.0f && Winding(b, c, p) > 0.0f && Winding(c, a, p) >= 0.0f;
        };
        // Corners on a straight line count as an ear too, with no area, or they could never be
        // removed. A square 0, 1, 2, 3 gives 0, 1, 2 and then 2, 3, 0.
        if (Winding(a, b, c) >= 0.0f && std::none_of(left.begin() + 3, left.end(), isInside)) {
            triangles.push_back({left[0], left[1], left[2]});
            left.erase(left.begin() + 1);
            tried = 0;
        }
        std::ranges::rotate(left, left.begin() + 1);
    }
    return triangles;
}

/// Which way, and how far, a corner of an anticlockwise outline moves for its edges to move in
/// by 1.
Vec2 Inwards(const Outline& outline, std::size_t i) {
    const Vec2 in = Normalized(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
    const Vec2 out = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
    // Adds the inward normals of both edges and stretches the sum to the mitre. At the lower right
    // corner of a square, in is (1, 0) and out is (0, 1), which gives (-1, 1). The limit of 0.3
    // stops very sharp corners from shooting far across.
    return Vec2(-in.y - out.y, in.x + out.x) / std::max(1.0f + glm::dot(in, out), 0.3f);
}

Solid Extrude(Outline outline, Vec3 size, float bevel) {
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        outline[i] *= Vec2(size);
        // Sums a fan of triangles into twice the signed area, whose sign tells which way the
        // outline runs.
        area += i > 1 ? Winding(outline[0], outline[i - 1], outline[i]) : 0.0f;
    }
    if (area < 0.0f) {
        std::ranges::reverse(outline);
    }
    const float half = size.z * 0.5f;
    bevel = Clamp(bevel, 0.0f, half);
    // Each layer is an inset and a z. Depth 1 with bevel 0.1 gives (0.1, -0.5), (0, -0.4), (0,
    // 0.4) and (0.1, 0.5); without a bevel, only two distinct layers remain.
    Outline layers{{bevel, -half}, {0.0f, bevel - half}, {0.0f, half - bevel}, {bevel, half}};
    layers.erase(std::unique(layers.begin(), layers.end()), layers.end());

    Solid solid;
    Solid::Face previous;
    for (const Vec2& layer : layers) {
        Solid::Face ring;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            ring.push_back(solid.Add({outline[i] + Inwards(outline, i) * layer.x, layer.y}));
        }
        // On the first layer the previous ring is empty, so no faces are added.
        Bridge(solid, previous, ring);
        previous = std::move(ring);
    }
    for (const Solid::Face& ear : Triangulate(outline)) {
        // The first ring was added to an empty solid, so outline indices are its corner indices
        // too. Its triangles are reversed to look towards -z.
        solid.faces.push_back({ear[2], ear[1], ear[0]});
        solid.faces.push_back({previous[ear[0]], previous[ear[1]], previous[ear[2]]});
    }
    return solid;
}

const Outline& PointsOf(const MeshPart& part, std::size_t least) {
    if (part.points.size() < least) {
        throw DataError(fmt::format("a {} needs {} points", EnumName(*part.shape), least));
    }
    return part.points;
}

}  // namespace

Solid Solid::Of(const MeshPart& part, Vec3 size, std::optional<int> segments) {
    // Called only by the shapes that go around an axis, so a count out of range does not fail a
    // box. The part's shape must be set by now.
    const auto around = [&] { return Checked(segments.value_or(kDefaultSegments), 3, 64); };
    switch (*part.shape) {
        case PartShape::Box:
            return Box(size, part.bevel);
        case PartShape::Wedge:
            return Wedge(size);
        // These two mean something else by segments, so they do not take a group's.
        case PartShape::Plane:
            return Sheet(size, Checked(part.segments.value_or(1), 1, 64));
        case PartShape::Icosphere:
            return Icosphere(size, Checked(part.segments.value_or(1), 0, 3));
        case PartShape::Extrude:
            return Extrude(PointsOf(part, 3), size, part.bevel);
        case PartShape::Lathe:
            // These points are shares of the size on every axis. Profile below already gives real
            // heights, so there y is scaled by 1.
            return Lathe(PointsOf(part, 2), around(), size);
        default:
            return Lathe(Profile(part, size, around()), around(), {size.x, 1.0f, size.z},
                         part.shape == PartShape::Torus);
    }
}

std::uint32_t Solid::Add(Vec3 corner) {
    corners.push_back(corner);
    return static_cast<std::uint32_t>(corners.size() - 1);
}

// Sums the cross products of a fan from the first corner. The result points to the side from which
// the face runs anticlockwise and is twice its area long: 2 for a unit square.
Vec3 Solid::AreaNormal(const Face& face) const {
    const Vec3 origin = corners[face[0]];
    Vec3 sum;
    for (std::size_t i = 2; i < face.size(); ++i) {
        sum += glm::cross(corners[face[i - 1]] - origin, corners[face[i]] - origin);
    }
    return sum;
}

void Solid::SplitIntoTriangles() {
    for (const Face& face : std::exchange(faces, {})) {
        // A face of n corners becomes n - 2 triangles with the same winding. The fan suits convex
        // faces only, which is why Extrude cuts its caps into ears beforehand.
        for (std::size_t i = 2; i < face.size(); ++i) {
            faces.push_back({face[0], face[i - 1], face[i]});
        }
    }
}

}  // namespace engine
