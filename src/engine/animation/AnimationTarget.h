#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Transform.h"

namespace engine {

/// The object, or the component, that a track or an event of a clip is meant for.
struct AnimationTarget {
    /// Takes the class from a "Class.member" written at `node`, and gives the member's name.
    std::string ReadMember(std::string_view dotted, const Node& node);

    /// Each name of the path is a child, or else the only descendant so named. Null when none is.
    Transform* FindTransform(Transform& root) const;
    /// The first component of the class on that object, or the object itself; else null.
    Managed* Find(Transform& root) const;
    /// Refuses the clip when Find finds nothing.
    void Check(Transform& root) const;

    std::string path = ".";                    ///< From the object that plays the clip.
    const TypeInfo* type = &TypeOf<Object>();  ///< Object, or a class of component.
    Node where;                                ///< Holds only a file and a line.
};

/// An empty node with the file and line of `node`, for refusing it later.
inline Node PlaceOf(const Node& node) {
    return {.file = node.file, .line = node.line};
}

}  // namespace engine
