#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Type.h"

namespace engine {

/// Each is centred on its position and fills `size`, with its axis along y, unless it says
/// otherwise.
enum class PartShape {
    Box,
    Sphere,
    Icosphere,
    Capsule,
    Cylinder,
    Cone,
    Torus,
    Wedge,    ///< A ramp that rises towards +z.
    Plane,    ///< Faces up.
    Lathe,    ///< `points` are (radius, y) from the bottom up, turned about y.
    Extrude,  ///< `points` outline a face in x and y, which is `size.z` thick.
};
ENGINE_ENUM_NAMES(PartShape, Box, Sphere, Icosphere, Capsule, Cylinder, Cone, Torus, Wedge, Plane,
                  Lathe, Extrude)

enum class MirrorAxes { None = 0, X = 1, Y = 2, Z = 4 };
ENGINE_ENUM_NAMES(MirrorAxes, None, X, Y, Z)

/// Copies of a part, each one step on from the last, in the space that the part is placed in.
struct PartRepeat {
    static void Describe(Type<PartRepeat>& type);

    int count = 1;
    Vec3 offset;
    Vec3 rotation;  ///< Degrees, about that space's origin.
    Vec3 scale = kOne;
    // Each copy also strays by up to this much either way.
    Vec3 scatter;
    Vec3 scatterRotation;
    float scatterScale = 0.0f;
};

/// One shape of a composed mesh, or a group of them. What is optional is inherited from the group.
struct MeshPart {
    static void Describe(Type<MeshPart>& type);

    std::optional<PartShape> shape;
    std::vector<MeshPart> parts;

    Vec3 size = kOne;
    /// Facets around a round shape; an icosphere's subdivisions (0..3); a plane's cells a side.
    std::optional<int> segments;
    float bevel = 0.0f;       ///< Metres cut off the edges of a box, a cylinder or an extrusion.
    Vec2 taper{1.0f, 1.0f};   ///< Scales x and z towards the top.
    float roughness = 0.0f;   ///< Metres that each corner strays at most.
    std::optional<int> seed;  ///< For all that is random here; by default each part differs.
    std::vector<Vec2> points;

    Vec3 position;
    Quat rotation;
    Vec3 scale = kOne;
    /// With both, the shape's y axis spans these two points, whatever its height and pose.
    std::optional<Vec3> from;
    std::optional<Vec3> to;

    std::optional<Color> color;
    std::optional<Color> topColor;  ///< The colour turns into this towards the shape's top.
    std::optional<float> mottle;    ///< How much each flat face's brightness strays, 0..1.
    std::optional<bool> smooth;

    PartRepeat repeat;
    MirrorAxes mirror = MirrorAxes::None;

    std::optional<int> slot;
    /// The object of a figure that this part moves with, and in whose space it is placed.
    std::optional<std::string> bone;
    // What the mirror image has instead.
    std::optional<int> mirrorSlot;
    std::optional<std::string> mirrorBone;
};

}  // namespace engine
