#pragma once

#include <vector>

#include "engine/render/Gizmos.h"
#include "kit/obstacles/MainTweenHandler.h"
#include "kit/obstacles/TweenableEntity.h"

namespace kit {

/// Carries tweened entities. The hub ticks it from its start to its end, also while it is disabled.
class TweenableObserverBase : public engine::Component,
                              public ITweenable,
                              public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<TweenableObserverBase>& type);

    UpdateType GetUpdateType() const override { return _updateType; }
    /// Throws when there is no hub.
    void Subscribe() { MainTweenHandler::Instance()->Register(*this); }
    void Unsubscribe();

    /// Goes on from where it was stopped.
    virtual void StartMotion() = 0;
    virtual void StopMotion() = 0;

    bool AutoStart = true;

private:
    void OnStart() override;
    void OnDestroy() override { Unsubscribe(); }

    UpdateType _updateType = UpdateType::Normal;
};

class MonoTweenableObject : public TweenableObserverBase {
public:
    static void Describe(engine::Type<MonoTweenableObject>& type);

    TweenableEntity& Dynamic() { return _dynamic; }

    void InvokeUpdate() override { _dynamic.InvokeUpdate(); }
    void StartMotion() override { _dynamic.Start(); }
    void StopMotion() override { _dynamic.Stop(); }

private:
    void OnDrawGizmosSelected() override { _dynamic.DrawGizmos(); }

    TweenableEntity _dynamic;
};

class MultipleTweenableObject : public TweenableObserverBase {
public:
    static void Describe(engine::Type<MultipleTweenableObject>& type);

    void InvokeUpdate() override;
    void StartMotion() override;
    void StopMotion() override;

private:
    void OnDrawGizmosSelected() override;

    std::vector<TweenableEntity> _dynamics;
};

}  // namespace kit
