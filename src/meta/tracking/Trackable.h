#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/data/Registry.h"
#include "meta/tracking/VariableData.h"

namespace meta {

/// An annotation on a field that can be tracked under the given key.
struct TrackableAttribute {
    std::string CustomName;
};

/// A key that could be tracked.
struct NonInstalledVariableData {
    std::string DefaultKey;
    TrackingVariableType Type = TrackingVariableType::Int;
};

/// Lists the annotated fields of the registered classes, for tools.
class AttributeCollector {
public:
    /// The fields that carry an Attribute, each listed for the class that declares it.
    template <class Attribute>
    static std::vector<const engine::FieldInfo*> GetTypesWithAttribute() {
        std::vector<const engine::FieldInfo*> found;
        for (const engine::TypeInfo* type : engine::Registry::All()) {
            for (const engine::FieldInfo& field : type->fields) {
                if (field.upcasts.empty() && field.annotations.Find<Attribute>() != nullptr) {
                    found.push_back(&field);
                }
            }
        }
        return found;
    }

    static std::vector<NonInstalledVariableData> GetDatas();
    /// Whatever is not a float counts as an integer.
    static TrackingVariableType ParseType(const std::type_info& type);
};

class AnalyticsExtensions {
public:
    /// The key of a tracked member of T: T's full name, a dot and the member's name.
    template <class T>
    static std::string GetMemberKey(const std::string& nameOfVariable) {
        return engine::TypeOf<T>().fullName + "." + nameOfVariable;
    }

    template <class T>
    static std::string GetMemberKey(const auto& /*variable*/, const std::string& nameOfVariable) {
        return GetMemberKey<T>(nameOfVariable);
    }
};

}  // namespace meta
