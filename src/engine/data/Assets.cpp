/*
 * Passes asset queries to the one Store; CheckAll instead tries the whole store and gathers the
 * distinct messages of its DataErrors.
 */
#include "engine/data/Assets.h"

#include <algorithm>

#include "engine/data/internal/Store.h"

namespace engine {

bool Assets::Exists(std::string_view path) {
    return Store::Get().Exists(path);
}

std::vector<std::string> Assets::CheckAll() {
    std::vector<std::string> faults;
    // Other exceptions are not caught and end the check.
    const auto check = [&faults](const auto& load) {
        try {
            load();
        } catch (const DataError& error) {
            // One wrong file fails all that nest it or refer to it.
            if (std::ranges::find(faults, error.what()) == faults.end()) {
                faults.emplace_back(error.what());
            }
        }
    };
    for (const std::string& file : StoreFiles::List()) {
        // The outer check covers listing a file's contents, the inner one each load, so one
        // failing path does not keep the file's others from being tried.
        check([&] {
            for (const std::string& path : Store::Get().ContentsOf(file)) {
                check([&] { Store::Get().Load(path); });
            }
        });
    }
    return faults;
}

Managed* Assets::Load(std::string_view path, bool (*accepts)(const Managed&)) {
    Managed* thing = Store::Get().Load(path);
    return thing != nullptr ? FindOn(*thing, accepts) : nullptr;
}

std::vector<Ref<Managed>> Assets::AllLoaded() {
    return Store::Get().AllLoaded();
}

}  // namespace engine
