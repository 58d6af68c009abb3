/*
 * Adds a light vibration and a sound to a purchase that went through; a refused one returns false
 * with neither, and buttons reach the same path through TryBuyWired.
 */
#include "meta/shop/ShopHandler.h"

#include "shell/sound/SoundPlayer.h"
#include "shell/vibration/Vibration.h"

namespace meta {

void ShopHandler::Describe(engine::Type<ShopHandler>& type) {
    type.Namespace("Main.Meta.Shop");
    type.Operation("TryBuy", &ShopHandler::TryBuyWired);
}

bool ShopHandler::TryBuy(engine::Ref<ShopItem> upgrade) {
    if (!upgrade->TryBuy()) {
        return false;
    }
    shell::Vibration::VibrateLight();
    shell::SoundPlayer::PlaySoundFx("Upgrade_Successful");
    return true;
}

}  // namespace meta
