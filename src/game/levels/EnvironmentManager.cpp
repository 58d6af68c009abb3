/*
 * Remembers the element of each glove and deals those elements out to the registered barrels.
 * Clear runs when a level is loaded: it empties the list and reads both selected skins, and later
 * skin changes arrive through OnVisualChange. Barrels add themselves when they start, and
 * StartGame then runs Setup. A barrel registered before Clear is forgotten, so those of a new
 * level have to register after it.
 */
#include "game/levels/EnvironmentManager.h"

#include "engine/core/Random.h"
#include "foundation/events/EventManager.h"
#include "game/levels/Barrel.h"
#include "meta/skins/SkinsManager.h"
#include "shell/levels/LevelManager.h"
#include "shell/loop/GameEvents.h"

namespace game {

using combat::ContinuousDamageType;

void EnvironmentManager::Describe(engine::Type<EnvironmentManager>& type) {
    type.Extends<SceneSingleton>();
    type.Field("Barrels", &EnvironmentManager::Barrels);
    type.Operation("Register", &EnvironmentManager::Register);
    type.Operation("Setup", &EnvironmentManager::Setup);
    type.Operation("Clear", &EnvironmentManager::Clear);
}

void EnvironmentManager::Setup() {
    if (_leftGloveType == ContinuousDamageType::Earth ||
        _rightGloveType == ContinuousDamageType::Earth) {
        return;
    }
    // Each barrel gets its own draw, so with two different gloves the barrels of one level can
    // differ.
    for (const engine::Ref<Barrel>& barrel : Barrels) {
        if (barrel) {
            barrel->Init(DrawElement());
        }
    }
}

void EnvironmentManager::Clear() {
    Barrels.clear();
    for (meta::HandSkinService* hand : {&meta::SkinsManager::LeftHandSkinService(),
                                        &meta::SkinsManager::RightHandSkinService()}) {
        // Clear runs for each loaded level, so without this test every load would add one more
        // handler per hand. The flag is set after the loop, since both hands have to pass the test
        // the first time.
        if (!_followsSkins) {
            hand->SelectedSkinChange.Add({this, &EnvironmentManager::OnVisualChange});
        }
        OnVisualChange(hand->SelectedSkin());
    }
    _followsSkins = true;
}

void EnvironmentManager::AwakeOverride() {
    shell::LevelManager::LevelLoaded->Add({this, &EnvironmentManager::Clear});
    foundation::EventManager::Add(shell::GameStatesEM::StartGame,
                                  {this, &EnvironmentManager::Setup})
        .AddTo(_disposal);
}

void EnvironmentManager::OnDestroyOverride() {
    _disposal.Dispose();
}

void EnvironmentManager::OnVisualChange(engine::Ref<meta::SkinData> skin) {
    // A skin that is not a hand skin leaves both elements as they were.
    if (const auto glove = skin.As<meta::HandSkinData>()) {
        (glove->Type == meta::HandType::Right ? _rightGloveType : _leftGloveType) =
            glove->GloveType;
    }
}

ContinuousDamageType EnvironmentManager::DrawElement() const {
    if (_leftGloveType == _rightGloveType) {
        return _leftGloveType;
    }
    // Whichever hand wears it, a draw of 0 is fire rather than gravity, and gravity rather than
    // ice.
    const bool leftFirst = _leftGloveType == ContinuousDamageType::Fire ||
                           _rightGloveType == ContinuousDamageType::Ice;
    const bool drewFirst = engine::Random().Range(0, 2) == 0;
    // With ice on the left and fire on the right, leftFirst is false: a draw of 0 compares true
    // with false and gives the right glove, fire, and any other draw gives the left, ice. With the
    // gloves swapped, leftFirst is true and 0 still gives fire.
    return drewFirst == leftFirst ? _leftGloveType : _rightGloveType;
}

}  // namespace game
