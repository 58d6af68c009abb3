#pragma once

#include <string>
#include <vector>

#include "foundation/actions/ActionBase.h"

namespace foundation {

/// Decides when an action fires.
class TriggerComponent : public engine::Component {
public:
    static void Describe(engine::Type<TriggerComponent>& type);

    /// Nothing happens without an action.
    void FireAction() { FireIfSet(Action); }

    engine::Ref<ActionBase> Action;

protected:
    TriggerComponent() = default;
};

/// Fires once, on its first frame.
class StartTrigger : public TriggerComponent {
private:
    void OnStart() override { FireAction(); }
};

/// Fires every frame.
class UpdateTrigger : public TriggerComponent {
private:
    void OnFrame() override { FireAction(); }
};

enum class ButtonMode { Up, Down, Hold };
ENGINE_ENUM_NAMES(ButtonMode, Up, Down, Hold)

/// Fires in each frame in which a named input button is released, pressed or held.
class ButtonTrigger : public TriggerComponent {
public:
    using Mode = ButtonMode;

    static void Describe(engine::Type<ButtonTrigger>& type);

    // Each is false in the other two modes.
    bool IsButtonUp() const;
    bool IsButtonDown() const;
    bool IsButtonHeld() const;

private:
    void OnFrame() override;

    std::string _buttonName = "Fire 1";
    Mode _mode = Mode::Up;
};

/// Fires several triggers together. Its reset collects those on and below its object.
class TriggerGroup : public engine::Component {
public:
    static void Describe(engine::Type<TriggerGroup>& type);

    void FireAll();

private:
    void OnReset() override;

    std::vector<engine::Ref<TriggerComponent>> _triggers;
};

}  // namespace foundation
