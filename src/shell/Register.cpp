/*
 * Enters the shell's types in the engine's registry through one helper for each area, with
 * Register calling them in a fixed order. Two helpers do more than add types: RegisterStartup
 * hands the engine a function to run later, and RegisterConsole calls the Register functions of
 * seven other classes. Add is given nothing but the type, so the header that defines a type has to
 * be included above. A new type therefore needs its line in a helper and, unless a listed header
 * already defines it, an include.
 */
#include "shell/Register.h"

#include "engine/core/Frame.h"
#include "engine/data/Registry.h"
#include "shell/camera/CameraAnimator.h"
#include "shell/camera/CameraHolder.h"
#include "shell/camera/CameraManager.h"
#include "shell/camera/CameraManagerDebug.h"
#include "shell/camera/CameraMover.h"
#include "shell/camera/CameraRotator.h"
#include "shell/camera/CameraState.h"
#include "shell/camera/CameraStateSwitcher.h"
#include "shell/camera/FollowTarget.h"
#include "shell/camera/addons/LockCameraY.h"
#include "shell/camera/addons/PlayerDeathCameraShake.h"
#include "shell/camera/addons/VirtualCameraPlayerTargetSetter.h"
#include "shell/camera/addons/VirtualCameraPositionReseter.h"
#include "shell/console/CombatConsoleCommands.h"
#include "shell/console/ConsoleSpawner.h"
#include "shell/console/CurrencyConsoleCommands.h"
#include "shell/console/DeveloperTools.h"
#include "shell/console/LevelManagerConsoleCommands.h"
#include "shell/console/ObjectConfigConsoleCommands.h"
#include "shell/input/Commands.h"
#include "shell/input/DragInputProviders.h"
#include "shell/input/InputConfig.h"
#include "shell/input/KeyInputReader.h"
#include "shell/input/TapInputProvider.h"
#include "shell/input/TouchInputReader.h"
#include "shell/levels/LevelData.h"
#include "shell/levels/LevelExtensions.h"
#include "shell/levels/LevelGenerator.h"
#include "shell/levels/LevelManager.h"
#include "shell/levels/LevelsConfig.h"
#include "shell/levels/SimpleLevelGenerator.h"
#include "shell/levels/runner/GameElement.h"
#include "shell/levels/runner/LegacyRunnerLevelData.h"
#include "shell/levels/runner/LegacyRunnerLevelGenerator.h"
#include "shell/loop/GameLogic.h"
#include "shell/loop/GameLoopDelaysConfig.h"
#include "shell/loop/GameStateHandler.h"
#include "shell/loop/InGameEarnedCurrency.h"
#include "shell/loop/Player.h"
#include "shell/loop/PlayerLogic.h"
#include "shell/loop/SoGameEventsProvider.h"
#include "shell/popups/BaseScreen.h"
#include "shell/popups/BonusPopups.h"
#include "shell/popups/GameScreen.h"
#include "shell/popups/LosePopup.h"
#include "shell/popups/PausePopup.h"
#include "shell/popups/PopupBackground.h"
#include "shell/popups/PopupsConfig.h"
#include "shell/popups/SettingsPopup.h"
#include "shell/popups/StartGamePopup.h"
#include "shell/popups/UnlockSkinPopup.h"
#include "shell/popups/UpgradePopup.h"
#include "shell/popups/WinPopup.h"
#include "shell/roots/AnimatorRoot.h"
#include "shell/roots/CanvasGroupRoot.h"
#include "shell/roots/RootBehavior.h"
#include "shell/roots/TransformRoot.h"
#include "shell/roots/TransformSwitchEffect.h"
#include "shell/roots/TriggerProvider.h"
#include "shell/saving/PreferencesSavingType.h"
#include "shell/saving/SaveConfig.h"
#include "shell/services/LudvaneController.h"
#include "shell/services/PushNotifications.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/sound/SoundConfig.h"
#include "shell/sound/SoundFx.h"
#include "shell/sound/SoundSystem.h"
#include "shell/startup/AppSetup.h"
#include "shell/startup/License.h"
#include "shell/startup/LoaderScreen.h"
#include "shell/startup/MainHandler.h"
#include "shell/startup/MainLoader.h"
#include "shell/vibration/VibrationActions.h"
#include "shell/vibration/VibrationConfig.h"
#include "shell/vibration/VibrationServices.h"
#include "shell/views/DigitalCounter.h"
#include "shell/views/DirectCounterView.h"
#include "shell/views/FallingCounter.h"
#include "shell/views/FillViews.h"
#include "shell/views/FillingBarZones.h"
#include "shell/views/GaugeViews.h"
#include "shell/views/RangeView.h"
#include "shell/views/TextViews.h"
#include "shell/widgets/AnimatorBlur.h"
#include "shell/widgets/GradientColorize.h"
#include "shell/widgets/Progressbar.h"
#include "shell/widgets/Selection.h"
#include "shell/widgets/SysUtils.h"
#include "shell/widgets/TabButton.h"
#include "shell/widgets/TabGroup.h"
#include "shell/widgets/UIElement.h"
#include "shell/windows/WindowController.h"
#include "shell/windows/WindowObject.h"

namespace shell {
namespace {

// PreferencesSavingType is the one saving type entered here; another would get its line beside it.
void RegisterSaving(engine::Registry& registry) {
    registry.Add<SaveConfig>();
    registry.Add<PreferencesSavingType>();
}

// The runner level types and their Legacy counterparts are separate classes, so each has its own
// entry. Skybox, Background, Fog and LevelVisual have no include under their own names and depend
// on one of the other headers.
void RegisterLevels(engine::Registry& registry) {
    registry.Add<LevelsConfig>();
    registry.Add<LevelManager>();
    registry.Add<TemplateLevelData>();
    registry.Add<RunnerLevelData>();
    registry.Add<SceneLevelData>();
    registry.Add<Skybox>();
    registry.Add<Background>();
    registry.Add<Fog>();
    registry.Add<LevelVisual>();
    registry.Add<SimpleLevelGenerator>();
    registry.Add<RunnerLevelGenerator>();
    registry.Add<LegacyRunnerLevelData>();
    registry.Add<LegacyRunnerLevelGenerator>();
    registry.Add<GameElement>();
    registry.Add<GameElementView>();
}

// Each of these types has a header of its own name in shell/loop, so a type that is taken out here
// can usually take its include with it.
void RegisterLoop(engine::Registry& registry) {
    registry.Add<GameLoopDelaysConfig>();
    registry.Add<GameLogic>();
    registry.Add<GameStateHandler>();
    registry.Add<InGameEarnedCurrency>();
    registry.Add<Player>();
    registry.Add<PlayerLogic>();
    registry.Add<SoGameEventsProvider>();
}

// TransformSwitchEffect.h and TriggerProvider.h are included, yet no types of those names are
// entered, only the particular effects and trigger providers in the last four lines.
void RegisterRoots(engine::Registry& registry) {
    registry.Add<TransformRoot>();
    registry.Add<AnimatorRoot>();
    registry.Add<CanvasGroupRoot>();
    registry.Add<RootBehavior>();
    registry.Add<LocalMoveTransformEffect>();
    registry.Add<ScaleTransformEffect>();
    registry.Add<AnimationTriggerProvider>();
    registry.Add<DelayTriggerProvider>();
}

// Takes in the windows from shell/windows as well as the popups and screens. LicensePopup is not
// among them; it is entered with the startup types.
void RegisterPopups(engine::Registry& registry) {
    registry.Add<PopupsConfig>();
    registry.Add<PopupBackground>();
    registry.Add<BaseScreen>();
    registry.Add<GameScreen>();
    registry.Add<StartGamePopup>();
    registry.Add<WinPopup>();
    registry.Add<LosePopup>();
    registry.Add<UpgradePopup>();
    registry.Add<UnlockSkinPopup>();
    registry.Add<PausePopup>();
    registry.Add<SettingsPopup>();
    registry.Add<BonusLevelPopup>();
    registry.Add<ChestPopup>();
    registry.Add<WindowController>();
    registry.Add<WindowObject>();
    // The class name has a capital I, so a case-sensitive search for "WinWindow" does not find it.
    registry.Add<WInWindow>();
    registry.Add<FailWindow>();
}

void RegisterStartup(engine::Registry& registry) {
    registry.Add<ApplicationConfig>();
    registry.Add<LoadingConfig>();
    registry.Add<LoaderScreen>();
    registry.Add<MainLoader>();
    registry.Add<LicensePopup>();
    registry.Add<AcceptLicenseButton>();
    registry.Add<MainHandler>();
    // Only the address of Init is passed on, so it does not run here but at the moment named.
    // Registration must not count on anything that Init sets up. A second call of Register would
    // hand it over again.
    engine::RunAt(engine::Moment::AfterFirstScene, &AppSetup::Init);
}

// The vibration types are not here but in RegisterDevice, although they too have a configuration
// of their own.
void RegisterSound(engine::Registry& registry) {
    registry.Add<SoundConfig>();
    registry.Add<SoundSystem>();
    registry.Add<SoundFx>();
    registry.Add<BackgroundMusic>();
}

// Joins two areas: the vibration types come first, and the last two entries are from
// shell/services.
void RegisterDevice(engine::Registry& registry) {
    registry.Add<VibrationConfig>();
    registry.Add<ImpactHapticsService>();
    registry.Add<SimpleVibration>();
    registry.Add<VibrationAction>();
    registry.Add<TransientVibrationAction>();
    registry.Add<LudvaneController>();
    registry.Add<PushNotifications>();
}

// Headers such as FillViews.h, GaugeViews.h and TextViews.h are named for a family, not for one
// class. A view added to such a header needs only a line here and no new include.
void RegisterViews(engine::Registry& registry) {
    registry.Add<ImageFillView>();
    registry.Add<CircleFillView>();
    registry.Add<SemicircleFillView>();
    registry.Add<TweenImageFillView>();
    registry.Add<SemicircleWithArrowView>();
    registry.Add<SliderView>();
    registry.Add<PercentageView>();
    registry.Add<FloatTextView>();
    registry.Add<RangeTextView>();
    registry.Add<DirectCounterView>();
    registry.Add<DigitalCounter>();
    registry.Add<FallingCounter>();
    registry.Add<FallingText>();
    registry.Add<FillingBarZones>();
}

// TabGroupElement and GradientColorizeSprite have no include under their own names, so removing a
// header that seems to serve only a neighbouring type may leave one of them undeclared.
void RegisterWidgets(engine::Registry& registry) {
    registry.Add<UIElement>();
    registry.Add<SelectionItem>();
    registry.Add<SelectionContext>();
    registry.Add<TabGroup>();
    registry.Add<TabButton>();
    registry.Add<TabGroupElement>();
    registry.Add<Progressbar>();
    registry.Add<AnimatorBlur>();
    registry.Add<GradientColorize>();
    registry.Add<GradientColorizeSprite>();
    registry.Add<SysUtils>();
}

// The last four entries are the camera addons, from their own subfolder; FollowTarget just before
// them is not one of these.
void RegisterCamera(engine::Registry& registry) {
    registry.Add<CameraManager>();
    registry.Add<CameraHolder>();
    registry.Add<CameraStateSwitcher>();
    registry.Add<CameraState>();
    registry.Add<FollowCameraState>();
    registry.Add<CameraMover>();
    registry.Add<CameraRotator>();
    registry.Add<CameraAnimator>();
    // Added like the rest, with no condition on the kind of build.
    registry.Add<CameraManagerDebug>();
    registry.Add<FollowTarget>();
    registry.Add<VirtualCameraPlayerTargetSetter>();
    registry.Add<PlayerDeathCameraShake>();
    registry.Add<VirtualCameraPositionReseter>();
    registry.Add<LockCameraY>();
}

// After the configuration come the commands, then the readers, then the providers.
// SwipeInputReader and SwipeInputProvider are two different types and not a repeated entry, so
// both lines are needed.
void RegisterInput(engine::Registry& registry) {
    registry.Add<InputConfig>();
    registry.Add<PauseResumeCommand>();
    registry.Add<RotateCommand>();
    registry.Add<MoveCommand>();
    registry.Add<KeyInputReader>();
    registry.Add<TouchInputReader>();
    registry.Add<SwipeInputReader>();
    registry.Add<TapInputProvider>();
    registry.Add<HoldInputProvider>();
    registry.Add<SwipeInputProvider>();
    registry.Add<JoystickInputProvider>();
}

// Only the two Add lines use the registry. The static Register calls after them take no argument,
// so each of those classes must find for itself where its entries go. They run at once, during
// registration, unlike AppSetup::Init, which is put off.
void RegisterConsole(engine::Registry& registry) {
    registry.Add<ConsoleConfig>();
    registry.Add<ConsoleSpawner>();
    LevelManagerConsoleCommands::Register();
    CurrencyConsoleCommands::Register();
    // No header above is named after this class or the next two, so they depend on one of the
    // other console includes.
    GlobalConsoleCommands::Register();
    PlayerConsoleCommands::Register();
    DamageableConsoleCommands::Register();
    ObjectConfigConsoleCommands::Register();
    DeveloperTools::Register();
}

}  // namespace

// The helpers have internal linkage, so this is the only way to them from other sources, and a new
// helper has no effect until it is called here. All thirteen fill the caller's own registry, which
// is passed on by reference, and none hands a result to the next. Saving goes in first and the
// console last.
void Register(engine::Registry& registry) {
    RegisterSaving(registry);
    RegisterLevels(registry);
    RegisterLoop(registry);
    RegisterRoots(registry);
    RegisterPopups(registry);
    RegisterStartup(registry);
    RegisterSound(registry);
    RegisterDevice(registry);
    RegisterViews(registry);
    RegisterWidgets(registry);
    RegisterCamera(registry);
    RegisterInput(registry);
    RegisterConsole(registry);
}

}  // namespace shell
