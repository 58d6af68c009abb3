#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/data/Type.h"

namespace engine {

/// Shared data that belongs to no scene: a configuration, a material, a level, a sound.
///
/// One that was loaded lasts until the engine shuts down. One made at run time must be destroyed by
/// whoever made it.
class Asset : public Managed {
public:
    /// For a loaded asset, its file's name without folder and extension.
    const std::string& Name() const final { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

protected:
    /// For a class described with ReadsFiles: takes the file's content. Throw to refuse it.
    virtual void ReadFile(std::string_view /*bytes*/) {}

private:
    friend class Store;

    std::string _name;
};

namespace detail {
/// A new object, component or asset with its defaults.
Managed& Make(const TypeInfo& type);
Managed& CopyAsset(const Asset& source);
}  // namespace detail

template <std::derived_from<Asset> T>
Ref<T> MakeAsset(std::string name = {}) {
    T& asset = static_cast<T&>(detail::Make(TypeOf<T>()));
    asset.SetName(std::move(name));
    return asset;
}

/// A new asset with the name and the described fields of `source`.
template <std::derived_from<Asset> T>
Ref<T> CopyAsset(const T& source) {
    return static_cast<T&>(detail::CopyAsset(source));
}

}  // namespace engine
