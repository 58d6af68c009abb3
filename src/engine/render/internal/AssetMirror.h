#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/data/Asset.h"

namespace engine {

/// The GPU's copies of assets that have a Version.
template <class Copy>
class AssetMirror {
public:
    /// The asset's copy, after `upload(copy)` when that is new or out of date.
    template <class Source, class Upload>
    Copy& Get(const Source& asset, Upload upload) {
        Entry& entry = _entries[Ref<const Asset>(asset)];
        if (entry.version != asset.Version()) {
            upload(entry.copy);
            entry.version = asset.Version();
        }
        return entry.copy;
    }

    void DropDestroyed() {
        std::erase_if(_entries, [](const auto& entry) { return !entry.first; });
    }

private:
    struct Entry {
        Copy copy;
        std::optional<std::uint32_t> version;
    };

    std::unordered_map<Ref<const Asset>, Entry> _entries;
};

}  // namespace engine
