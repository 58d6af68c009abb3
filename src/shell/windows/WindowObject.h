#pragma once

#include "engine/core/Handler.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace shell {

/// A window that stays in the scene and is only switched on and off: no stack and no effects.
class WindowObject : public engine::Component {
public:
    static void Describe(engine::Type<WindowObject>& type);

    /// Shows the body, then hands this window to `endActiveAction`.
    virtual void Activete(const engine::Handler<WindowObject&>& endActiveAction,
                          engine::Action onClose);
    void Deactivate();

    engine::Ref<engine::Object> body;
    engine::Action closeAction;

protected:
    void DeactivateWithClick();
};

class WInWindow : public WindowObject {
public:
    static void Describe(engine::Type<WInWindow>& type);

    void Restart() { DeactivateWithClick(); }
    void Next() { DeactivateWithClick(); }
};

class FailWindow : public WindowObject {
public:
    static void Describe(engine::Type<FailWindow>& type);

    /// Shows the number of the level being played.
    void Initialize();
    void Restart() { DeactivateWithClick(); }

private:
    engine::Ref<engine::Text> _stageText;
};

}  // namespace shell
