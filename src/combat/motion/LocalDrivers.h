#pragma once

#include "engine/scene/Component.h"

// One driver for each moment at which motion can be advanced. None of them drives anything.

namespace combat {

class ILateDriver {
public:
    virtual ~ILateDriver() = default;

    virtual void OnLateFrame() = 0;
};

class IManualDriver {
public:
    virtual ~IManualDriver() = default;

    virtual void OnFrame() = 0;
};

class IPhysicalDriver {
public:
    virtual ~IPhysicalDriver() = default;

    virtual void OnPhysicsStep() = 0;
};

class LocalLateDriver : public engine::Component, public ILateDriver {
public:
    void OnLateFrame() override {}
};

class LocalManualDriver : public engine::Component, public IManualDriver {
public:
    void OnFrame() override {}
};

class LocalPhysicalDriver : public engine::Component, public IPhysicalDriver {
public:
    void OnPhysicsStep() override {}
};

}  // namespace combat
