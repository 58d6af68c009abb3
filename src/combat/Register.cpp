/*
 * Tells the registry about the types of the combat module, one Add call for each type. The calls
 * are split by topic into ten helpers in an unnamed namespace, and Register runs them all. The
 * helpers keep no state and pass nothing to one another: the registry is all they share. A new
 * type needs its header included above and one Add line in the helper that fits it.
 */
#include "combat/Register.h"

#include "combat/bones/RagdollEnabler.h"
#include "combat/bones/RagdollHandler.h"
#include "combat/bones/RagdollVisuals.h"
#include "combat/damage/DamagableWithShield.h"
#include "combat/damage/DamageCollider.h"
#include "combat/damage/DamageParameters.h"
#include "combat/damage/DamageReceiver.h"
#include "combat/damage/Damageable.h"
#include "combat/damage/DamageableConsoleCommands.h"
#include "combat/damage/DamageableKiller.h"
#include "combat/death/EnemyTowerAnimator.h"
#include "combat/death/RagdollEnemyDeathEffect.h"
#include "combat/death/RendererEnemyDeathEffect.h"
#include "combat/death/SkillVFX.h"
#include "combat/enemies/AIConfig.h"
#include "combat/enemies/AIFollowPlayer.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyAnimator.h"
#include "combat/enemies/EnemyCombatAI.h"
#include "combat/enemies/EnemyCombatBehavior.h"
#include "combat/enemies/LookAtNearestEnemy.h"
#include "combat/health/CustomHealthPresenter.h"
#include "combat/health/DamagableProgressBar.h"
#include "combat/health/HealthComponent.h"
#include "combat/health/HealthView.h"
#include "combat/health/HealthViewRoot.h"
#include "combat/health/ObstacleHealthPresenter.h"
#include "combat/hostages/Hostage.h"
#include "combat/hostages/HostageAI.h"
#include "combat/hostages/HostageAnimator.h"
#include "combat/motion/LocalDrivers.h"
#include "combat/motion/ManualMovementController.h"
#include "combat/motion/MotionHandles.h"
#include "combat/motion/MovementScreenBorder.h"
#include "combat/motion/SmoothLookAtTarget.h"
#include "combat/navigation/NavmeshNavigationController.h"
#include "combat/navigation/TrafficSystem.h"
#include "combat/navigation/WaypointNavigator.h"
#include "combat/paths/LineRendererPathVisualizer.h"
#include "combat/paths/ManualNavigationController.h"
#include "combat/paths/MoveToPath.h"
#include "combat/paths/PathSearcher.h"
#include "combat/paths/PositionsProvider.h"
#include "combat/paths/SmoothPathRouter.h"
#include "combat/physics/EntityPhysics.h"
#include "combat/physics/PhysicsEntityLocator.h"
#include "combat/physics/Ragdoll.h"
#include "combat/pools/PoolInGame.h"
#include "combat/reactions/BloodEmitDamageEffect.h"
#include "combat/reactions/BloodEmitor.h"
#include "combat/reactions/PushEffects.h"
#include "combat/spawning/SpawnPointProviders.h"
#include "combat/spawning/SpawnPresenter.h"
#include "combat/spawning/SpawnTransformer.h"
#include "combat/targeting/EnemiesLogic.h"
#include "combat/waves/WaveProgressView.h"
#include "combat/waves/WaveSpawn.h"
#include "engine/data/Registry.h"

namespace combat {
namespace {

// Covers both sides of a hit: the entities that take it, the colliders that deal it, and the
// records and effects that go with it.
void RegisterDamage(engine::Registry& registry) {
    registry.Add<Damageable>();
    // Extends Damageable and so is listed after it. DamageCollider and GroupDamageCollider below
    // keep the same order, parent before child.
    registry.Add<DamagableWithShield>();
    registry.Add<DamageableBody>();
    registry.Add<DamageableCollider>();
    registry.Add<DamageableKiller>();
    registry.Add<DamageCollider>();
    registry.Add<GroupDamageCollider>();
    // This record and ContinuousDamageParameter below travel with a hit: DamageCollider holds such
    // records in a list and puts fresh ones in their place for every hit it deals.
    registry.Add<RepulsionParameter>();
    registry.Add<HitParameter>();
    registry.Add<ContinuousDamageParameter>();
    registry.Add<MagnetDamageParameter>();
    registry.Add<HandParameter>();
    registry.Add<EffectParameter>();
    registry.Add<LimbAvulsionParameter>();
    registry.Add<RepulsionDamageableEffect>();
    registry.Add<PushRigidbodyDamageEffect>();
    registry.Add<BloodEmitDamageEffect>();
    registry.Add<BloodEmitor>();
    // Takes no registry, unlike the lines above, so its effect is not tied to the registry passed
    // in. Running this helper for a second registry would call it again.
    DamageableConsoleCommands::Register();
}

void RegisterHealth(engine::Registry& registry) {
    registry.Add<HealthComponent>();
    registry.Add<HealthView>();
    registry.Add<HealthViewRoot>();
    registry.Add<ObstacleHealthPresenter>();
    registry.Add<ObstacleHealthPresenterUI>();
    // Lives in a presenters namespace, so it needs the qualifier that the other types here do
    // without.
    registry.Add<presenters::HealthPresenter>();
    registry.Add<CustomHealthPresenter>();
    registry.Add<DamagableProgressBar>();
}

// Ragdoll is a type apart from RagdollHandler and RagdollEnabler, which RegisterBones adds.
void RegisterPhysics(engine::Registry& registry) {
    registry.Add<EntityPhysics>();
    registry.Add<PhysicsEntityLocator>();
    registry.Add<Ragdoll>();
}

// Add names exactly one type, so the three handles and the three local drivers need a line each,
// however alike they are.
void RegisterMotion(engine::Registry& registry) {
    registry.Add<TransformHandle>();
    registry.Add<RigidbodyHandle>();
    registry.Add<CharacterControllerHandle>();
    registry.Add<ManualMovementController>();
    registry.Add<SmoothLookAtTarget>();
    registry.Add<LocalLateDriver>();
    registry.Add<LocalManualDriver>();
    registry.Add<LocalPhysicalDriver>();
    registry.Add<MovementScreenBorder>();
}

// Of the navigation controllers, just the manual one is added here; the navmesh and character ones
// are in RegisterNavigation.
void RegisterPaths(engine::Registry& registry) {
    registry.Add<PositionsProvider>();
    registry.Add<SmoothPathRouter>();
    registry.Add<MoveToPath>();
    registry.Add<PathSearcher>();
    registry.Add<ManualNavigationController>();
    registry.Add<LineRendererPathVisualizer>();
}

// Enemies and hostages share this helper, with the types from combat/death listed between them.
void RegisterActors(engine::Registry& registry) {
    registry.Add<EnemiesLogic>();
    registry.Add<AIConfig>();
    registry.Add<Enemy>();
    registry.Add<AIFollowPlayer>();
    registry.Add<EnemyCombatAI>();
    registry.Add<EnemyAnimator>();
    registry.Add<LookAtNearestEnemy>();
    registry.Add<CloseCombatEnemy>();
    registry.Add<RangeAttackEnemy>();
    registry.Add<RagdollEnemyDeathEffect>();
    registry.Add<RendererEnemyDeathEffect>();
    registry.Add<SkillVFX>();
    registry.Add<EnemyTowerAnimator>();
    registry.Add<Hostage>();
    registry.Add<HostageAI>();
    registry.Add<HostageAnimator>();
}

// Holds one asset, RagdollBodyParameters, among components. The plain structs inside that asset,
// LimitSettings and RagdollBoneParameters, have a Describe too but get no Add line here.
void RegisterBones(engine::Registry& registry) {
    registry.Add<RagdollBodyParameters>();
    registry.Add<Bone>();
    registry.Add<BonePhysics>();
    registry.Add<RagdollHandler>();
    registry.Add<RagdollEnabler>();
    // Listed although RagdollEnabler adds it to bones from code: the enabler's described field
    // refers to these components, and a copied character relies on them.
    registry.Add<CharacterJointDisabler>();
    registry.Add<RagdollVisuals>();
}

void RegisterNavigation(engine::Registry& registry) {
    registry.Add<NavMeshPathProvider>();
    registry.Add<NavmeshNavigationController>();
    registry.Add<CharacterNavigationController>();
    registry.Add<Waypoint>();
    registry.Add<WaypointNavigator>();
    registry.Add<TrafficSystem>();
}

// The ways of choosing a spawn point come last, as six separate providers; a further one belongs
// with them.
void RegisterSpawning(engine::Registry& registry) {
    registry.Add<SpawnControl>();
    registry.Add<Spawner>();
    registry.Add<SpawnTransformer>();
    registry.Add<InfiniteSpawnContainer>();
    registry.Add<LimitedSpawnContainer>();
    registry.Add<IntervalSpawn>();
    registry.Add<IntervalSpawnPresenter>();
    registry.Add<SequentialSpawn>();
    registry.Add<PrewarmSpawn>();
    registry.Add<WaveSpawn>();
    registry.Add<WavesPreset>();
    registry.Add<WaveProgressView>();
    registry.Add<SingleSpawnPointProvider>();
    registry.Add<SerialSpawnPointProvider>();
    registry.Add<PresetSpawnPointProvider>();
    registry.Add<RandomSpawnPointProvider>();
    registry.Add<FreePointProvider>();
    registry.Add<TopScreenSpawnPointProvider>();
}

void RegisterPools(engine::Registry& registry) {
    registry.Add<TransformPool>();
    registry.Add<PoolBeacon>();
}

}  // namespace

// The helpers are reached through this list alone, so a new helper must be called here or its
// types stay unregistered.
void Register(engine::Registry& registry) {
    RegisterDamage(registry);
    RegisterHealth(registry);
    RegisterPhysics(registry);
    RegisterMotion(registry);
    RegisterPaths(registry);
    RegisterActors(registry);
    RegisterBones(registry);
    RegisterNavigation(registry);
    RegisterSpawning(registry);
    RegisterPools(registry);
}

}  // namespace combat
