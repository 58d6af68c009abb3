/*
 * Loads assets by path and checks their class for the typed factories built on top. A missing
 * asset and one of another class end in the same error.
 */
#include "foundation/config/AssetFactory.h"

namespace foundation {

engine::Ref<engine::Asset> AssetFactory<>::GetInstance(std::string_view path) {
    return engine::Assets::Load<engine::Asset>(path);
}

engine::Ref<engine::Asset> AssetFactory<>::Load(const engine::TypeInfo& type,
                                                std::string_view path) {
    const engine::Ref<engine::Asset> asset = GetInstance(path);
    // The unset test comes first, since the type is read through the reference.
    if (!asset || !asset->GetType().Is(type)) {
        FailToLoad(type);
    }
    return asset;
}

void AssetFactory<>::FailToLoad(const engine::TypeInfo& type) {
    throw engine::DataError("Name " + type.fullName + " is taken!");
}

}  // namespace foundation
