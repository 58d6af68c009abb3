/*
 * Adds the kit's types to the engine's registry, in groups that mostly follow the kit's folders.
 * Register is the single entry point and calls the group functions, which are private to this
 * source file. Apart from filling the registry, it has one side effect: it schedules the tween
 * handler's start-up. A new type needs its header included above and a line in one of the groups.
 */
#include "kit/Register.h"

#include "engine/data/Registry.h"
#include "kit/behaviours/CloudHandler.h"
#include "kit/behaviours/DepthTexture.h"
#include "kit/behaviours/Emojy.h"
#include "kit/behaviours/GameVariables.h"
#include "kit/behaviours/KeyListener.h"
#include "kit/behaviours/MaterialSetters.h"
#include "kit/behaviours/RubberEffect.h"
#include "kit/behaviours/TextRendererParticleSystem.h"
#include "kit/behaviours/rotate.h"
#include "kit/gadgets/Booster.h"
#include "kit/gadgets/DragObject.h"
#include "kit/gadgets/Lifetimes.h"
#include "kit/gadgets/MinigameBase.h"
#include "kit/gadgets/MoveToPoint.h"
#include "kit/gadgets/ScreenBound.h"
#include "kit/generators/InnerPlanesAroundCollidersGenerator.h"
#include "kit/generators/MeshBoundsTest.h"
#include "kit/generators/PlaneTransformsGridGenerator.h"
#include "kit/looks/Billboards.h"
#include "kit/looks/BloadEmitor.h"
#include "kit/looks/Fadeables.h"
#include "kit/looks/FakeShadow.h"
#include "kit/looks/TargetParticles.h"
#include "kit/looks/TweenEffects.h"
#include "kit/meshes/DeformationObject.h"
#include "kit/meshes/JellyObject.h"
#include "kit/obstacles/AnimationCurvesMovement.h"
#include "kit/obstacles/DynamicObstacle.h"
#include "kit/obstacles/SpeedMultipliers.h"
#include "kit/obstacles/TweenableObjects.h"
#include "kit/spellkinds/CirculImpuls.h"
#include "kit/spellkinds/Laser.h"
#include "kit/spellkinds/Lighting.h"
#include "kit/spellkinds/LightingAirStrike.h"
#include "kit/spellkinds/Meteor.h"
#include "kit/spellkinds/Steam.h"
#include "kit/spellkinds/WaterCascade.h"
#include "kit/spells/SpellCollector.h"
#include "kit/trajectory/PhysicBodies.h"
#include "kit/trajectory/PhysicCalculatedBody.h"
#include "kit/trajectory/TrajectoryCallOptimazed.h"
#include "kit/trajectory/TrajectoryDisplay.h"

namespace kit {
namespace {

// The shared spell types: the config, the collector, the two crafting types and the simple spell.
// Concrete kinds go in the next group.
void RegisterSpells(engine::Registry& registry) {
    registry.Add<SpellsConfig>();
    registry.Add<SpellCollector>();
    registry.Add<CraftViaPickup>();
    registry.Add<CraftViaSpell>();
    registry.Add<SimpleSpellData>();
    registry.Add<SimpleProjectile>();
    registry.Add<SimpleProjectileWeapon>();
}

// Each kind is a run of neighbouring lines, so a half-registered one is easy to spot. Most have
// data, a projectile and a weapon, but Laser and WaterCascade have no projectile line. Steam's
// weapon is called SteamProjectileWeapon, which a search for the usual pattern would miss.
void RegisterSpellKinds(engine::Registry& registry) {
    registry.Add<MeteorData>();
    registry.Add<MeteorProjectile>();
    registry.Add<MeteorWeapon>();
    registry.Add<LaserData>();
    registry.Add<LaserWeapon>();
    registry.Add<LightingAirStrikeData>();
    registry.Add<LightingAirStrikeProjectile>();
    registry.Add<LightingAirStrikeWeapon>();
    registry.Add<LightingData>();
    registry.Add<LightingProjectile>();
    registry.Add<LightingWeapon>();
    registry.Add<WaterData>();
    registry.Add<WaterProjectile>();
    registry.Add<WaterWeapon>();
    registry.Add<SteamData>();
    registry.Add<SteamProjectile>();
    registry.Add<SteamProjectileWeapon>();
    registry.Add<WaterCascadeData>();
    registry.Add<WaterCascadeWeapon>();
    registry.Add<CirculImpulsData>();
    registry.Add<CirculImpulsProjectile>();
    registry.Add<CirculImpulsWeapon>();
}

// Covers tweened objects, paths and speed multipliers as well as the obstacles themselves.
void RegisterObstacles(engine::Registry& registry) {
    registry.Add<MainTweenHandler>();
    registry.Add<MonoTweenableObject>();
    registry.Add<MultipleTweenableObject>();
    registry.Add<LerpMovement>();
    registry.Add<PathMovement>();
    registry.Add<SimpleRotation>();
    registry.Add<PathProvider>();
    registry.Add<CurvePathProvider>();
    registry.Add<DynamicMultiplySpeed>();
    registry.Add<AnimationCurvesMovement>();
    registry.Add<DynamicObstacle>();
    registry.Add<Moving>();
    registry.Add<Rotating>();
    registry.Add<ObstacleMultiplySpeed>();
    // Only schedules the call: Init runs after the first scene, not during registration. No
    // instance is passed, so the handler does not have to exist yet. It is queued each time this
    // function runs, so calling Register twice would queue it twice.
    engine::RunAt(engine::Moment::AfterFirstScene, &MainTweenHandler::Init);
}

// The config is registered beside the display and the physics bodies that belong to the same
// folder.
void RegisterTrajectories(engine::Registry& registry) {
    registry.Add<TrajectoryConfig>();
    registry.Add<TrajectoryDisplay>();
    registry.Add<TrajectoryCallOptimazed>();
    registry.Add<PhysicCalculatedBody>();
    registry.Add<PhysicReact>();
    registry.Add<RigidbodyPhysicBodyWrapper>();
}

// Holds the visual types, including JellyObject and DeformationObject, whose headers are in the
// meshes folder rather than in looks.
void RegisterLooks(engine::Registry& registry) {
    registry.Add<FadeableController>();
    registry.Add<FadeableRenderer>();
    registry.Add<LevelFadeableProvider>();
    registry.Add<FakeShadowConfig>();
    registry.Add<FakeShadow>();
    registry.Add<CameraBillboard>();
    registry.Add<UIBillboard>();
    registry.Add<DirectionBillboard>();
    registry.Add<LookAtCamera>();
    registry.Add<PunchScaler>();
    registry.Add<Rotatable>();
    registry.Add<UpDownMovement>();
    registry.Add<BloadEmitor>();
    registry.Add<TargetParticles>();
    registry.Add<JellyObject>();
    registry.Add<DeformationObject>();
}

void RegisterBehaviours(engine::Registry& registry) {
    registry.Add<RubberEffect>();
    // The lower-case name is the type itself, separate from Rotating, Rotatable and SimpleRotation
    // in the other groups.
    registry.Add<rotate>();
    registry.Add<MaterialSetter>();
    registry.Add<PhysicsMaterialSetter>();
    registry.Add<DepthTexture>();
    registry.Add<CloudHandler>();
    registry.Add<EmojyConfig>();
    registry.Add<IntVariable>();
    registry.Add<FloatVariable>();
    registry.Add<KeyListener>();
    registry.Add<TextRendererParticleSystem>();
}

// The smallest group, one line for each of the three generator headers.
void RegisterGenerators(engine::Registry& registry) {
    registry.Add<PlaneTransformsGridGenerator>();
    registry.Add<InnerPlanesAroundCollidersGenerator>();
    registry.Add<MeshBoundsTest>();
}

// CreateObject, DestroyObject, DestroyObjectOverTime and AutoDestroy are separate types, so each
// needs its own line.
void RegisterGadgets(engine::Registry& registry) {
    registry.Add<Booster>();
    registry.Add<DragObject>();
    registry.Add<ScreenBound>();
    registry.Add<MoveToPoint>();
    registry.Add<CreateObject>();
    registry.Add<DestroyObject>();
    registry.Add<DestroyObjectOverTime>();
    registry.Add<AutoDestroy>();
    registry.Add<MinigameBase>();
}

}  // namespace

// A group function that is not called here has no effect, so a new group must be added to this
// list too. The groups share nothing but the registry passed to them.
void Register(engine::Registry& registry) {
    RegisterSpells(registry);
    RegisterSpellKinds(registry);
    RegisterObstacles(registry);
    RegisterTrajectories(registry);
    RegisterLooks(registry);
    RegisterBehaviours(registry);
    RegisterGenerators(registry);
    RegisterGadgets(registry);
}

}  // namespace kit
