/*
 * Turns each annotated field into a default key and a variable kind.
 */
#include "meta/tracking/Trackable.h"

namespace meta {

std::vector<NonInstalledVariableData> AttributeCollector::GetDatas() {
    std::vector<NonInstalledVariableData> datas;
    for (const engine::FieldInfo* field : GetTypesWithAttribute<TrackableAttribute>()) {
        // Find cannot return null here, since the list holds only fields that carry this
        // annotation.
        datas.push_back({field->annotations.Find<TrackableAttribute>()->CustomName,
                         ParseType(field->type->id)});
    }
    return datas;
}

TrackingVariableType AttributeCollector::ParseType(const std::type_info& type) {
    return type == typeid(float) ? TrackingVariableType::Float : TrackingVariableType::Int;
}

}  // namespace meta
