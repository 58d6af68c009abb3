#include "Target.h"
#include "engine/data/Assets.h"

/// The input is a file of the store: an asset, a template or a scene.
void fuzz::Try(std::string_view input) {
    static int count = 0;
    const std::string path = "Fuzzed" + std::to_string(++count);
    SharedWorld(500).Write(path, input);
    try {
        engine::Assets::Load<engine::Managed>(path);
        engine::Assets::Load<engine::Managed>(path + "#Entry");
    } catch (const engine::DataError&) {
    }
}
