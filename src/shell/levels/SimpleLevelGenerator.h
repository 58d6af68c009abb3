#pragma once

#include "shell/levels/LevelGenerator.h"

namespace shell {

/// Copies a level's template into the scene, and announces the copy with "SetLevel".
class SimpleLevelGenerator : public LevelGenerator<TemplateLevelData> {
private:
    void OnGenerated(const TemplateLevelData& data) override;
    void OnCleanUp() override;

    engine::Ref<engine::Object> _level;
};

}  // namespace shell
