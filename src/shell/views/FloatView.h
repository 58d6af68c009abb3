#pragma once

#include "engine/data/Callbacks.h"
#include "shell/views/ViewBase.h"

namespace shell {

/// Shows a fraction.
class FloatView : public ViewBase {
public:
    struct FloatViewEvents {
        static void Describe(engine::Type<FloatViewEvents>& type);

        engine::Callbacks<> onValueChanged;
    };

    static void Describe(engine::Type<FloatView>& type);

    /// Clamps to 0..1.
    virtual void SetValue(float value);
    virtual void Clear();

    FloatViewEvents Events;

protected:
    virtual void InternalSetValue(float normalized) = 0;
    virtual void OnValueChanged(float normalized);
    virtual float NormalizeValue(float value) const;
};

/// A view of a fraction that can run from full to empty instead.
class DirectionalFloatView : public FloatView {
public:
    static void Describe(engine::Type<DirectionalFloatView>& type);

    void ChangeDirection() { _invertDirection = !_invertDirection; }

protected:
    float NormalizeValue(float value) const override;

private:
    bool _invertDirection = false;
};

}  // namespace shell
