/*
 * Makes managed things from their type descriptions, and copies an asset into a freshly made one.
 */
#include "engine/data/Asset.h"

namespace engine {

Managed& detail::Make(const TypeInfo& type) {
    if (type.make == nullptr) {
        throw std::logic_error(type.name + " is abstract");
    }
    return Adopt(std::unique_ptr<Managed>(static_cast<Managed*>(type.make().release())), type);
}

Managed& detail::CopyAsset(const Asset& source) {
    // The source's most derived type is used, even through a base reference.
    auto& copy = static_cast<Asset&>(Make(source.GetType()));
    copy.SetName(source.Name());
    source.GetType().CopyFields(Instance(copy).address, Instance(source).address, Remap());
    return copy;
}

}  // namespace engine
