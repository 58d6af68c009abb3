/*
 * Ties the fields of a mesh part and of its repetition to their names in data. Nothing is checked
 * or built here; Mesh composes the parts once it has loaded.
 */
#include "engine/render/MeshPart.h"

namespace engine {

void PartRepeat::Describe(Type<PartRepeat>& type) {
    type.Field("count", &PartRepeat::count);
    type.Field("offset", &PartRepeat::offset);
    type.Field("rotation", &PartRepeat::rotation);
    type.Field("scale", &PartRepeat::scale);
    type.Field("scatter", &PartRepeat::scatter);
    type.Field("scatterRotation", &PartRepeat::scatterRotation);
    type.Field("scatterScale", &PartRepeat::scatterScale);
}

void MeshPart::Describe(Type<MeshPart>& type) {
    type.Field("shape", &MeshPart::shape);
    // A part may hold further parts under the same name that the mesh uses for its own list, so
    // groups nest to any depth.
    type.Field("parts", &MeshPart::parts);
    type.Field("size", &MeshPart::size);
    type.Field("segments", &MeshPart::segments);
    type.Field("bevel", &MeshPart::bevel);
    type.Field("taper", &MeshPart::taper);
    type.Field("roughness", &MeshPart::roughness);
    type.Field("seed", &MeshPart::seed);
    type.Field("points", &MeshPart::points);
    type.Field("position", &MeshPart::position);
    type.Field("rotation", &MeshPart::rotation);
    type.Field("scale", &MeshPart::scale);
    type.Field("from", &MeshPart::from);
    type.Field("to", &MeshPart::to);
    type.Field("color", &MeshPart::color);
    type.Field("topColor", &MeshPart::topColor);
    type.Field("mottle", &MeshPart::mottle);
    type.Field("smooth", &MeshPart::smooth);
    // Described by its own type above, so the repetition's settings sit together under this one
    // name.
    type.Field("repeat", &MeshPart::repeat);
    type.Field("mirror", &MeshPart::mirror);
    type.Field("slot", &MeshPart::slot);
    type.Field("bone", &MeshPart::bone);
    type.Field("mirrorSlot", &MeshPart::mirrorSlot);
    type.Field("mirrorBone", &MeshPart::mirrorBone);
}

}  // namespace engine
