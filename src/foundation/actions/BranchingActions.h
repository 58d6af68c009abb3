#pragma once

#include <vector>

#include "foundation/actions/ActionBase.h"

namespace foundation {

// Actions that choose which other actions fire. One that is unset is passed over.

class OnceAction : public ActionBase {
public:
    static void Describe(engine::Type<OnceAction>& type);
    void Fire() override;

    bool IsUsed = false;

private:
    engine::Ref<ActionBase> _action;
};

/// Fires its two actions in turn; the enabled one first, unless it starts toggled.
class ToggleAction : public ActionBase {
public:
    static void Describe(engine::Type<ToggleAction>& type);
    void Fire() override;

    bool IsToggled = false;

private:
    engine::Ref<ActionBase> _enabledAction;
    engine::Ref<ActionBase> _disabledAction;
};

/// Fires all, in order.
class SeriesAction : public ActionBase {
public:
    static void Describe(engine::Type<SeriesAction>& type);
    void Fire() override;

private:
    std::vector<engine::Ref<ActionBase>> _actions;
};

class RandomChanceAction : public ActionBase {
public:
    static void Describe(engine::Type<RandomChanceAction>& type);
    void Fire() override;

    int PercentageChance = 0;  ///< 0 is never, 100 always.

private:
    engine::Ref<ActionBase> _action;
};

/// Fires one, drawn at random.
class RandomSampleAction : public ActionBase {
public:
    static void Describe(engine::Type<RandomSampleAction>& type);
    void Fire() override;

    /// A new draw each time.
    engine::Ref<ActionBase> RandomChoiceAction() const;

private:
    std::vector<engine::Ref<ActionBase>> _actions;
};

/// Fires one action while a shift key is held, and another otherwise.
class ShiftSplitterAction : public ActionBase {
public:
    static void Describe(engine::Type<ShiftSplitterAction>& type);
    void Fire() override;

private:
    engine::Ref<ActionBase> _shiftAction;
    engine::Ref<ActionBase> _standardAction;
};

}  // namespace foundation
