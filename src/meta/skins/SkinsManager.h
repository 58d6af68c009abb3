#pragma once

#include "meta/skins/HandSkinService.h"

namespace meta {

/// Holds the two hands' skin services, which last as long as the engine.
class SkinsManager {
public:
    /// Makes the services, unless an earlier call for one of them has.
    static void Init();

    static HandSkinService& LeftHandSkinService();
    static HandSkinService& RightHandSkinService();
    static HandSkinService& ServiceOf(HandType hand);

    /// A skin's index for its own hand. Throws when that hand does not list it.
    static int IndexOf(engine::Ref<HandSkinData> skin);
};

}  // namespace meta
