/*
 * Adds the game's types to the registry it is given. Register is the single way in: it passes the
 * same registry through one helper for each feature group, and each helper makes one Add call for
 * each of its types. The helpers keep no state and share nothing but that registry. A new type
 * needs its header included above and a line in a helper, and a new helper needs a call in
 * Register, or its types are not added.
 */
#include "game/Register.h"

#include "engine/data/Registry.h"
#include "game/areas/AreaSpell.h"
#include "game/areas/GravityPoint.h"
#include "game/areas/IceAOEComponent.h"
#include "game/areas/PhysicsEntityProviders.h"
#include "game/arenas/Arena.h"
#include "game/arenas/ArenaBlocker.h"
#include "game/attack/ChargingExtensions.h"
#include "game/attack/ChargingProgressBar.h"
#include "game/attack/PlayerAttackLogic.h"
#include "game/attack/PlayerAttackStateMachine.h"
#include "game/combos/EffectBar.h"
#include "game/combos/EffectProcessor.h"
#include "game/combos/TargetObserver.h"
#include "game/damage/ContinousDamageCollider.h"
#include "game/damage/DamageListener.h"
#include "game/damage/DeathZone.h"
#include "game/damage/Limbs.h"
#include "game/damage/Obstacle.h"
#include "game/elements/ContinuousDamageEffect.h"
#include "game/elements/ContinuousDamageRecipient.h"
#include "game/elements/EnemyDamagablePart.h"
#include "game/elements/MagnetDamageEffect.h"
#include "game/explosions/DealDamageOnExplosion.h"
#include "game/explosions/ExplosionActions.h"
#include "game/explosions/ExplosionComponent.h"
#include "game/feel/SlowDownTimeAfterSpellExplodes.h"
#include "game/feel/TargetGraphicsApiDebug.h"
#include "game/feel/TimeStopper.h"
#include "game/feel/TweenAnimationSequence.h"
#include "game/feel/VirtualCameraSwitcher.h"
#include "game/feel/VirtualCameraTargetSetter.h"
#include "game/feel/VirtualCameraZoom.h"
#include "game/gloves/Glove.h"
#include "game/gloves/GloveWidget.h"
#include "game/gloves/GlovesAnimator.h"
#include "game/gloves/GunDefinition.h"
#include "game/gloves/SpellCaster.h"
#include "game/input/HoldCompletedCondition.h"
#include "game/input/HoldNotificationLogic.h"
#include "game/input/JoystickInputHandler.h"
#include "game/input/PlayerInput.h"
#include "game/input/TapPanel.h"
#include "game/input/TouchPanels.h"
#include "game/levels/Barrel.h"
#include "game/levels/EnvironmentManager.h"
#include "game/levels/LevelContext.h"
#include "game/levels/LevelSegment.h"
#include "game/levels/PlayerLookAtAI.h"
#include "game/levels/PlayerMovementLogic.h"
#include "game/levels/PrewarmTemplates.h"
#include "game/levels/SegmentLevelLogic.h"
#include "game/pickups/CanvasAnimator.h"
#include "game/pickups/CollectableCurrency.h"
#include "game/pickups/CurrencyCollectors.h"
#include "game/progress/LevelProgressionViews.h"
#include "game/spells/SpellAOE.h"
#include "game/spells/SpellCollider.h"
#include "game/spells/SpellController.h"
#include "game/spells/SpellLaunchers.h"
#include "game/spells/SpellMovement.h"
#include "game/spells/SpellVisual.h"
#include "game/tutorial/HandSimulator.h"
#include "game/tutorial/SarvenholtTutorial.h"
#include "game/tutorial/TutorialCheckpoint.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialObserver.h"
#include "game/tutorial/TutorialRunner.h"
#include "game/upgrades/GlovesUpgradeView.h"
#include "game/upgrades/UpgradeButton.h"
#include "game/upgrades/UpgradeManager.h"

namespace game {
namespace {

// Types are named at compile time, so renaming a class without changing its line here breaks the
// build. Deleting a line still compiles, and the type is then just not added.
void RegisterInput(engine::Registry& registry) {
    registry.Add<TapPanel>();
    registry.Add<PlayerInput>();
    registry.Add<TouchPanel>();
    registry.Add<PartTouchPanel>();
    registry.Add<HoldNotificationLogic>();
    registry.Add<HoldCompletedCondition>();
    registry.Add<JoystickInputHandler>();
}

// The bar that shows charging is added here with the attack types, not with other views.
void RegisterAttack(engine::Registry& registry) {
    registry.Add<PlayerAttackStateMachine>();
    registry.Add<PlayerAttackLogic>();
    registry.Add<PlayerAttackCharge>();
    registry.Add<PlayerChargeVibration>();
    registry.Add<ChargingProgressBar>();
}

// SpellCaster belongs to this group and not to RegisterSpells, in line with its header in
// game/gloves.
void RegisterGloves(engine::Registry& registry) {
    registry.Add<GunDefinition>();
    registry.Add<Glove>();
    registry.Add<GunHolder>();
    registry.Add<SpellCaster>();
    registry.Add<GlovesAnimator>();
    registry.Add<GlovesAnimationTriggers>();
    registry.Add<ChargeEffectForwarder>();
    registry.Add<GloveWidget>();
}

// ExplodeSpellTrigger and SpellAOE are added here, although explosions and areas have helpers of
// their own.
void RegisterSpells(engine::Registry& registry) {
    registry.Add<SpellController>();
    registry.Add<SpellMovement>();
    registry.Add<IceSpellMovement>();
    registry.Add<SpellCollider>();
    registry.Add<ExplodeSpellTrigger>();
    registry.Add<SpellInstantLaunch>();
    registry.Add<SpellDelayedLaunch>();
    registry.Add<SpellVisual>();
    registry.Add<SpellAOE>();
}

// This group also holds CollectCurrencyOnExplosion, which is therefore absent from
// RegisterPickups.
void RegisterExplosions(engine::Registry& registry) {
    registry.Add<ExplosionComponent>();
    registry.Add<DealDamageOnExplosion>();
    registry.Add<DealDamageEffectOnExplosion>();
    registry.Add<RepulseRigidbodyOnExplosion>();
    registry.Add<CollectCurrencyOnExplosion>();
}

// An Add call names exactly one type, so Arena, StealthArena and FinishArena each need their own
// line.
void RegisterArenas(engine::Registry& registry) {
    registry.Add<Arena>();
    registry.Add<StealthArena>();
    registry.Add<FinishArena>();
    registry.Add<ArenaEnemy>();
    registry.Add<ArenaBlocker>();
    registry.Add<ArenaGate>();
    registry.Add<ArenaEnemyCounter>();
}

// Player movement and look-at types are added with the levels, following their headers in
// game/levels, and not with the input or attack types.
void RegisterLevels(engine::Registry& registry) {
    registry.Add<SegmentableLevel>();
    registry.Add<LevelSegment>();
    registry.Add<SegmentLevelLogic>();
    registry.Add<LevelContext>();
    registry.Add<PlayerMovementLogic>();
    registry.Add<PlayerLookAtAI>();
    registry.Add<Barrel>();
    registry.Add<EnvironmentManager>();
    registry.Add<PrewarmTemplates>();
}

// Both SarvenholtTutorial and AutorunTutorial are added whenever this runs; nothing here chooses
// between them.
void RegisterTutorial(engine::Registry& registry) {
    registry.Add<TutorialEventsForwarder>();
    registry.Add<SarvenholtTutorial>();
    registry.Add<AutorunTutorial>();
    registry.Add<TutorialCheckpoint>();
    registry.Add<TutorialController>();
    registry.Add<HandSimulator>();
}

// The two types with Debug in their names are added like the rest, with no build switch around
// them.
void RegisterFeel(engine::Registry& registry) {
    registry.Add<TimeStopper>();
    registry.Add<TimeStopperDebug>();
    registry.Add<SlowDownTimeAfterSpellExplodes>();
    registry.Add<VirtualCameraTargetSetter>();
    registry.Add<VirtualCameraZoom>();
    registry.Add<VirtualCameraSwitcher>();
    registry.Add<TweenAnimationSequence>();
    registry.Add<TargetGraphicsApiDebug>();
}

// TargetObserver is added here, while the other observers, such as EffectObserver, are in
// RegisterElements.
void RegisterCombos(engine::Registry& registry) {
    registry.Add<EffectProcessor>();
    registry.Add<EffectBar>();
    registry.Add<TargetObserver>();
}

// The ContinuousDamage types here are spelled differently from ContinousDamageCollider in
// RegisterDamage, so a search for one spelling misses the other.
void RegisterElements(engine::Registry& registry) {
    registry.Add<EnemyDamagablePart>();
    registry.Add<ContinuousDamageRecipient>();
    registry.Add<ContinuousDamageEffect>();
    registry.Add<EffectObserver>();
    registry.Add<MagnetDamageEffect>();
    registry.Add<MagnetEffectObserver>();
    registry.Add<CollideObserver>();
}

// LimbOffDamageEffect stays with the other limb types here, although RegisterElements adds further
// damage effects.
void RegisterDamage(engine::Registry& registry) {
    registry.Add<ContinousDamageCollider>();
    registry.Add<DamageListener>();
    registry.Add<FireDamageSource>();
    registry.Add<DeathZone>();
    registry.Add<Obstacle>();
    registry.Add<Limb>();
    registry.Add<LimbOffDamageEffect>();
    registry.Add<LimbDummyBehavior>();
    registry.Add<LimbVisual>();
}

// The fire, ice and gravity AOE components are separate types with a line each, and a further one
// would need its own line too.
void RegisterAreas(engine::Registry& registry) {
    registry.Add<FireAOEComponent>();
    registry.Add<IceAOEComponent>();
    registry.Add<GravityAOEComponent>();
    registry.Add<Collided>();
    registry.Add<GravityPoint>();
    registry.Add<GravityPointCollider>();
    registry.Add<PhysicsEntityProvider>();
    registry.Add<RadiusPhysicsEntityProvider>();
    registry.Add<PhysicsEntityController>();
}

// GlovesUpgradeView is grouped by its header in game/upgrades, so it is not in RegisterGloves.
void RegisterUpgrades(engine::Registry& registry) {
    registry.Add<UpgradeManager>();
    registry.Add<UpgradeButton>();
    registry.Add<GlovesUpgradeView>();
}

// CanvasAnimator is added here because its header is in game/pickups, next to those of the
// currency types.
void RegisterPickups(engine::Registry& registry) {
    registry.Add<CollectableCurrency>();
    registry.Add<CurrencyCollector>();
    registry.Add<AutoCollectCurrency>();
    registry.Add<CanvasAnimator>();
}

// A single header from game/progress is included for this group, so a type added to that header
// needs only a new line here.
void RegisterProgress(engine::Registry& registry) {
    registry.Add<LevelProgressionLogic>();
    registry.Add<LevelProgressionPresenter>();
    registry.Add<LevelNumberView>();
    registry.Add<LevelProgressionPanel>();
    registry.Add<LevelVisualInfo>();
}

}  // namespace

// The calls follow the order in which the helpers are defined, which makes a forgotten one easy to
// spot. No type appears in two helpers, so one call adds each type once, and a second call with
// the same registry would make every Add call again.
void Register(engine::Registry& registry) {
    RegisterInput(registry);
    RegisterAttack(registry);
    RegisterGloves(registry);
    RegisterSpells(registry);
    RegisterExplosions(registry);
    RegisterArenas(registry);
    RegisterLevels(registry);
    RegisterTutorial(registry);
    RegisterFeel(registry);
    RegisterCombos(registry);
    RegisterElements(registry);
    RegisterDamage(registry);
    RegisterAreas(registry);
    RegisterUpgrades(registry);
    RegisterPickups(registry);
    RegisterProgress(registry);
}

}  // namespace game
