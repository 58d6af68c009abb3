#pragma once

#include "foundation/config/AssetFactory.h"
#include "foundation/config/ObjectConfig.h"

namespace foundation {

class IConfigFactory {
public:
    virtual ~IConfigFactory() = default;
    virtual engine::Ref<ObjectConfig<>> CreateAndLoad(const engine::TypeInfo& type) = 0;
};

/// Finds a configuration in the store by the name of its class.
class ObjectConfigFactory final : public AssetFactory<ObjectConfig<>>, public IConfigFactory {
public:
    static constexpr std::string_view Directory = "Configs/";

    engine::Ref<ObjectConfig<>> CreateAndLoad(const engine::TypeInfo& type) override {
        return AssetFactory::CreateAndLoad(type, std::string(Directory) + type.name);
    }
};

}  // namespace foundation
