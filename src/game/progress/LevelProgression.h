#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Global.h"
#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"

namespace game {

/// Where the player stands among the main levels.
struct LevelProgressData {
    static void Describe(engine::Type<LevelProgressData>& type);

    /// Of the level being played, from 1.
    int Number() const { return CurrentLevelIndex + 1; }

    int CurrentLevelIndex = 0;  ///< How many are passed.
    int LevelsCount = 0;
};

enum class LevelProgressionEvents {
    UpdateProgression,  ///< With a LevelProgressData.
};
ENGINE_ENUM_NAMES(LevelProgressionEvents, UpdateProgression)

/// Works the progress out and announces it, at each "OpenStartGame".
class LevelProgressionLogic : public engine::Component {
public:
    static inline engine::Global<LevelProgressData> ProgressData;
    /// Set after each announcement, for a presenter that was not there to hear it.
    static inline engine::Global<bool> NeedUpdate;

private:
    void OnCreate() override;
    void OnDestroy() override { _disposal.Dispose(); }

    void Announce();

    foundation::EventDisposal _disposal;
};

class LevelProgressionView : public engine::Component {
public:
    static void Describe(engine::Type<LevelProgressionView>& type);

    virtual void Refresh(LevelProgressData data) = 0;
};

/// Hands the progress to its views, which it hides on a tutorial level.
class LevelProgressionPresenter : public engine::Component {
public:
    static void Describe(engine::Type<LevelProgressionPresenter>& type);

    void RefreshViews(LevelProgressData data);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override { _disposal.Dispose(); }

    std::vector<engine::Ref<LevelProgressionView>> _views;
    foundation::EventDisposal _disposal;
};

}  // namespace game
