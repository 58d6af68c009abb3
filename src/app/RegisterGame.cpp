/*
 * Hands one registry to the Register functions of six modules in turn, foundation first and kit
 * last, so one call covers them all.
 */
#include "app/RegisterGame.h"

#include "combat/Register.h"
#include "foundation/Register.h"
#include "game/Register.h"
#include "kit/Register.h"
#include "meta/Register.h"
#include "shell/Register.h"

namespace app {

void RegisterGame(engine::Registry& registry) {
    foundation::Register(registry);
    shell::Register(registry);
    meta::Register(registry);
    combat::Register(registry);
    game::Register(registry);
    kit::Register(registry);
}

}  // namespace app
