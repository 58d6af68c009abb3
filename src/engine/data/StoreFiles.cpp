/*
 * Finds the store's files in the asset folders, and parses and keeps its YAML documents. Locate
 * turns a store path into a real one for ReadBytes, Find parses a document at its first use, and
 * Follow does the same for a path written in data, failing at that place.
 */
#include "engine/data/internal/StoreFiles.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Errors.h"

namespace engine {

namespace fs = std::filesystem;

bool StoreFiles::IsInside(std::string_view path) {
    // With slashes around it, one search also catches ".." at either end, a leading or trailing
    // slash and an empty path, while "a..b" passes.
    const std::string framed = "/" + std::string(path) + "/";
    using namespace std::string_view_literals;
    for (const std::string_view forbidden : {"//"sv, "/./"sv, "/../"sv, "\\"sv, "\0"sv}) {
        if (framed.find(forbidden) != std::string::npos) {
            return false;
        }
    }
    return true;
}

std::string StoreFiles::NameOf(std::string_view path) {
    // "Props/Items#Sword" gives "Sword" and "Sounds/Hit.wav" gives "Hit".
    const std::string_view last = path.substr(path.find_last_of("/#") + 1);
    return std::string(last.substr(0, last.rfind('.')));
}

std::optional<fs::path> StoreFiles::Locate(std::string_view file) {
    if (!IsInside(file)) {
        throw DataError("the path '" + std::string(file) + "' leaves the store");
    }
    // The first folder that has the file wins, so the order of the folders matters.
    for (const fs::path& folder : Application::Options().assetFolders) {
        std::error_code unreadable;
        if (fs::is_regular_file(folder / file, unreadable)) {
            return folder / file;
        }
    }
    return std::nullopt;
}

// Empty only when no folder has the file; one that is there but cannot be opened throws.
std::optional<std::string> StoreFiles::ReadBytes(std::string_view file) {
    const std::optional<fs::path> location = Locate(file);
    if (!location) {
        return std::nullopt;
    }
    const std::ifstream stream(*location, std::ios::binary);
    if (!stream) {
        throw DataError(std::string(file) + ": cannot be read");
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> StoreFiles::List() {
    // The set merges a file found in several folders into one entry and sorts the list.
    std::set<std::string> files;
    for (const fs::path& folder : Application::Options().assetFolders) {
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
            if (entry.is_regular_file()) {
                files.insert(entry.path().lexically_relative(folder).generic_string());
            }
        }
    }
    return {files.begin(), files.end()};
}

// Callers keep and compare the returned addresses, so a parsed document must stay where it is
// while others are added. A missing file is not remembered and is looked for again.
const Node* StoreFiles::Find(std::string_view path) {
    const std::size_t hash = path.find('#');
    const std::string file = std::string(path.substr(0, hash)) + ".yaml";
    auto document = _documents.find(file);
    if (document == _documents.end()) {
        const std::optional<std::string> text = ReadBytes(file);
        if (!text) {
            return nullptr;
        }
        document = _documents.emplace(file, ParseYaml(*text, file)).first;
    }
    if (hash == std::string_view::npos) {
        return &document->second;
    }
    const Node* library = document->second.Find("assets");
    return library != nullptr ? library->Find(path.substr(hash + 1)) : nullptr;
}

const Node& StoreFiles::Follow(const Node& path) {
    std::string_view text = path.AsText();
    text.remove_prefix(text.starts_with('$') ? 1 : 0);
    // Checked here so that the error names the line of the reference; Locate would throw without
    // it.
    if (!IsInside(text)) {
        path.Fail("the path '" + path.text + "' leaves the store");
    }
    const Node* found = Find(text);
    if (found == nullptr) {
        path.Fail("the store has no '" + path.text + "'");
    }
    return *found;
}

}  // namespace engine
