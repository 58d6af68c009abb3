/*
 * Passes each lookup of a configuration by type to one factory, which adds the directory and
 * remembers the asset.
 */
#include "foundation/config/ObjectConfig.h"

#include "foundation/config/ObjectConfigFactory.h"

namespace foundation {
namespace {

engine::Global<ObjectConfigFactory> Factory;

}  // namespace

engine::Ref<ObjectConfig<>> ObjectConfig<>::GetConfig(const engine::TypeInfo& type) {
    return Factory->CreateAndLoad(type);
}

}  // namespace foundation
