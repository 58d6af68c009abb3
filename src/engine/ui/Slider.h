#pragma once

#include "engine/data/Callbacks.h"
#include "engine/ui/Control.h"

namespace engine {

class Image;
class UiRect;

/// A value in 0..1 along the object's rectangle, which a press or a drag sets.
class Slider : public Control, public DragListener {
public:
    Slider() : Control(1.0f) {}
    static void Describe(Type<Slider>& type);

    float Value() const { return _value; }
    /// Clamps, and invokes OnValueChanged when that is a change.
    void SetValue(float value);

    Callbacks<float> OnValueChanged;

protected:
    /// The share of the track that the handle covers.
    virtual float HandleShare() const { return 0.0f; }

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Show();

    float _value = 0.0f;
    bool _vertical = false;
    Ref<Image> _fill;     ///< Optional; it is filled up to the value.
    Ref<UiRect> _handle;  ///< Optional; its region is at the value.
};

/// A slider whose handle covers a part of the track.
class Scrollbar final : public Slider {
public:
    static void Describe(Type<Scrollbar>& type);

private:
    float HandleShare() const override { return Clamp(_handleShare, 0.0f, 0.99f); }

    float _handleShare = 0.2f;
};

}  // namespace engine
