#pragma once

#include "foundation/singletons/SceneSingleton.h"

namespace game {

/// Tells where to put what is to go away with the level.
class LevelContext : public foundation::SceneSingleton<LevelContext> {
public:
    static void Describe(engine::Type<LevelContext>& type) {
        type.Extends<SceneSingleton>();
        type.Field("_root", &LevelContext::_root);
    }

    engine::Ref<engine::Transform> Root() const { return _root; }

private:
    engine::Ref<engine::Transform> _root;
};

}  // namespace game
