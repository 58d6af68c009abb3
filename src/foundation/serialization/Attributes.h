#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace foundation {

// Annotations for authoring tools; the game reads none of them. A description hangs them on a class
// with `type.Annotate(...)` and on a field with `type.Field(...).Add(...)`.

/// The reference in this field must lead to something with that interface.
struct RequireInterfaceAttribute {
    std::type_index InterfaceType;
};

/// This field holds a polymorphic record, whose class is to be picked from a menu.
struct SubclassSelectorAttribute {};

/// Where a record's class stands in that menu.
struct AddTypeMenuAttribute {
    /// The path's pieces, without empty ones; none for a blank path.
    std::vector<std::string> GetSplitMenuName() const;
    std::optional<std::string> GetTypeNameWithoutPath() const;

    std::string MenuName;  ///< Pieces joined by "/".
    int Order = 0;
};

/// What a record's class is called in that menu.
struct CustomPolymorphicName {
    std::string Name;
};

struct MinMaxSliderAttribute {
    float min = 0.0f;
    float max = 0.0f;
};

/// This field names a scene.
struct SceneAttribute {};

/// This field is shown, but not edited.
struct ReadOnlyAttribute {};

struct SetSettings {};

}  // namespace foundation
