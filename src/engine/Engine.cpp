/*
 * Drives one engine from start to shutdown and fixes the order of work within a frame. The
 * constructor registers the modules and the game, StartGame loads the first scene, and RunFrame is
 * then called once per frame. ShutDown serves both the destructor and a failed start.
 */
#include "engine/Engine.h"

#include "engine/Register.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/internal/BackgroundLoads.h"
#include "engine/scene/internal/Lifecycle.h"
#include "engine/time/Time.h"
#include "engine/time/internal/DelayedCalls.h"
#include "engine/time/internal/Routines.h"

namespace engine {
namespace {

using detail::RunMoment;

Global<bool> engineExists;

/// Hooks of one moment run in this order of their modules.
void RegisterEngine(Registry& registry) {
    registry.Add<Transform>();
    registry.Add<ProjectSettings>();
    RegisterPrefs(registry);
    RegisterInput(registry);
    RegisterTime(registry);
    RegisterPhysics(registry);
    RegisterNavigation(registry);
    RegisterAnimation(registry);
    RegisterCamera(registry);
    RegisterRender(registry);
    RegisterUi(registry);
    RegisterAudio(registry);
    RegisterConsole(registry);
}

void ShutDown() {
    Lifecycle::NotifyQuit();
    // Asks for the first root anew each time, because destroying one can change the list.
    while (!Lifecycle::Roots().empty()) {
        DestroyNow(Lifecycle::Roots().front());
    }
    RunMoment(Moment::Shutdown);
    detail::FreeAllManaged();
    // Comes last, since the steps before may still use globals. It also clears engineExists, which
    // lets another engine be created.
    detail::ResetGlobals();
}

}  // namespace

Engine::Engine(LaunchOptions options, void (*registerGame)(Registry&)) {
    // Stands outside the try block, so a refused second engine does not shut down the one that is
    // running.
    if (std::exchange(*engineExists, true)) {
        throw std::logic_error("Only one engine can run at a time");
    }
    Random() = RandomStream(options.seed);
    Application::Begin(std::move(options));
    try {
        Registry registry;
        RegisterEngine(registry);
        registerGame(registry);
        RunMoment(Moment::Startup);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the cleanup has to happen here.
        ShutDown();
        throw;
    }
}

Engine::~Engine() {
    ShutDown();
}

void Engine::StartGame(std::string_view scene) {
    const std::vector<std::string>& scenes = ProjectSettings::Get().scenes;
    // Checked before any hook runs. A scene given by name is accepted even when the project lists
    // none.
    if (scene.empty() && scenes.empty()) {
        throw DataError("The project lists no scene to start in");
    }
    RunMoment(Moment::BeforeFirstScene);
    Scenes::Load(scene.empty() ? scenes.front() : scene);
    RunMoment(Moment::AfterFirstScene);
}

void Engine::RunFrame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    AdvanceBackgroundLoads();
    RunMoment(Moment::Input);

    // Can run several times in a frame or not at all, depending on the time that has built up.
    // Each step visits components, then simulates, then resumes the routines waiting for physics.
    while (Time::NextPhysicsStep()) {
        Lifecycle::Visit(Lifecycle::Callback::PhysicsStep);
        RunMoment(Moment::Simulate);
        Routines::Run(Routines::Turn::PhysicsStep);
    }
    RunMoment(Moment::AfterPhysics);

    Lifecycle::Visit(Lifecycle::Callback::Frame);
    Routines::Run(Routines::Turn::Frame);
    DelayedCalls::RunDue();
    RunMoment(Moment::Timers);
    RunMoment(Moment::Animate);

    // Follows routines, timers and animation, so late callbacks see their results, and cameras,
    // layout and drawing see what those callbacks change.
    Lifecycle::Visit(Lifecycle::Callback::LateFrame);
    RunMoment(Moment::Cameras);
    RunMoment(Moment::Layout);
    RunMoment(Moment::Draw);

    Routines::Run(Routines::Turn::EndOfFrame);
    // Objects due for destruction last through drawing and the end-of-frame routines; only then is
    // retired memory freed.
    Lifecycle::DestroyDue();
    detail::FreeRetired();
    RunMoment(Moment::Commit);
}

}  // namespace engine
