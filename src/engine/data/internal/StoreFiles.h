#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Node.h"

namespace engine {

/// The store's files on disk, each YAML file parsed once.
class StoreFiles {
public:
    /// Whether a path is plain names joined by "/", and so cannot leave the store.
    static bool IsInside(std::string_view path);
    /// The name of what a path leads to: "Click" for "Sounds/Click.wav", "Grass" for
    /// "Palette#Grass".
    static std::string NameOf(std::string_view path);

    /// Where a file, named with its extension, lies on disk.
    static std::optional<std::filesystem::path> Locate(std::string_view file);
    static std::optional<std::string> ReadBytes(std::string_view file);
    /// Every file of the store with its extension, sorted.
    static std::vector<std::string> List();

    /// The content of a YAML file, or of one entry of its `assets`; null when there is none. The
    /// node lasts as long as the store.
    const Node* Find(std::string_view path);
    /// The same for a path written in data, which fails when it leads nowhere.
    const Node& Follow(const Node& path);

private:
    std::map<std::string, Node, std::less<>> _documents;
};

}  // namespace engine
