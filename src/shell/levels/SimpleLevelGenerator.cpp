#include "shell/levels/SimpleLevelGenerator.h"

#include "engine/scene/Instantiate.h"
#include "foundation/events/EventManager.h"
#include "shell/loop/GameEvents.h"

namespace shell {

void SimpleLevelGenerator::OnGenerated(const TemplateLevelData& data) {
    _level = engine::Instantiate(data.Template);
    foundation::EventManager::Invoke<engine::Ref<engine::Object>>(GenerateEnumEM::SetLevel, _level);
}

void SimpleLevelGenerator::OnCleanUp() {
    if (_level) {
        // It lasts to the end of the frame, and the next level must not find its enemies or walls.
        _level->SetActive(false);
        engine::Destroy(_level);
    }
}

}  // namespace shell
