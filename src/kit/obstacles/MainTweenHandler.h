#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "shell/NewestInstance.h"

namespace kit {

enum class UpdateType {
    Normal,  ///< Each frame.
    Late,    ///< Late in each frame.
    Fixed,   ///< Each physics step.
};
ENGINE_ENUM_NAMES(UpdateType, Normal, Late, Fixed)

/// A component that the MainTweenHandler ticks.
class ITweenable {
public:
    virtual ~ITweenable() = default;

    /// Must not change while it is registered.
    virtual UpdateType GetUpdateType() const = 0;
    virtual void InvokeUpdate() = 0;
};

/// The persistent hub that ticks all tweened obstacles, in the order they registered. An exception
/// ends that tick for the rest of its list.
class MainTweenHandler : public engine::Component, public shell::NewestInstance<MainTweenHandler> {
public:
    static void Describe(engine::Type<MainTweenHandler>& type);

    /// Runs once the first scene has loaded.
    static void Init() { Create(); }
    /// Nothing happens while there is a hub.
    static void Create();

    /// Registered twice, it is ticked twice.
    void Register(ITweenable& subscriber);
    void Unregister(ITweenable& subscriber);

private:
    using List = std::vector<engine::Ref<ITweenable>>;

    void OnCreate() override { BecomeInstance(); }
    void OnFrame() override { Tick(_normalSubscribers); }
    void OnPhysicsStep() override { Tick(_fixedSubscribers); }
    void OnLateFrame() override { Tick(_lateSubscribers); }

    static void Tick(List& subscribers);
    List& ListOf(const ITweenable& subscriber);

    List _normalSubscribers;
    List _fixedSubscribers;
    List _lateSubscribers;
};

}  // namespace kit
