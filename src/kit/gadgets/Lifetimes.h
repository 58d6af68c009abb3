#pragma once

#include "foundation/timing/ExtendedComponent.h"

namespace kit {

/// Puts a copy of a template where it is: unturned, and under no parent.
class CreateObject : public engine::Component {
public:
    static void Describe(engine::Type<CreateObject>& type);

    void Invoke();

    engine::Ref<engine::Object> Template;
};

/// Destroys its own object, or another, at the end of the frame.
class DestroyObject : public engine::Component {
public:
    static void Describe(engine::Type<DestroyObject>& type);

    void Invoke() { engine::Destroy(DestroySelfObject ? engine::Ref(GetObject()) : Target); }

    bool DestroySelfObject = true;
    engine::Ref<engine::Object> Target;
};

/// Destroys its object a while after it starts, unless the object is deactivated first.
class TimedDestruction : public foundation::ExtendedComponent {
protected:
    explicit TimedDestruction(float seconds) : _seconds(seconds) {}

    float _seconds;  ///< Of game time.

private:
    void OnStart() override { InvokeAtTime(_seconds, {this, &TimedDestruction::DestroyOwnObject}); }
    void DestroyOwnObject() { engine::Destroy(GetObject()); }
};

class DestroyObjectOverTime : public TimedDestruction {
public:
    static void Describe(engine::Type<DestroyObjectOverTime>& type);

    DestroyObjectOverTime() : TimedDestruction(0.0f) {}
};

class AutoDestroy : public TimedDestruction {
public:
    static void Describe(engine::Type<AutoDestroy>& type);

    AutoDestroy() : TimedDestruction(0.4f) {}
};

}  // namespace kit
