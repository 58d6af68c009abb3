#pragma once

#include "engine/data/Callbacks.h"
#include "engine/scene/Component.h"

namespace game {

class ICheckpoint {
public:
    virtual ~ICheckpoint() = default;

    virtual bool IsReached() const = 0;
    virtual void Get() = 0;
};

/// A step of a tutorial that wiring can reach once.
class TutorialCheckpoint : public engine::Component, public ICheckpoint {
public:
    static void Describe(engine::Type<TutorialCheckpoint>& type);

    bool IsReached() const override { return _isReached; }
    /// Reaches it, even for a second time.
    void Get() override;
    void TryGet();

private:
    void OnDestroy() override { _onReached.RemoveHandlers(); }

    engine::Callbacks<> _onReached;

    bool _isReached = false;
};

}  // namespace game
