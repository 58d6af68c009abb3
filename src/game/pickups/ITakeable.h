#pragma once

#include "engine/core/Handler.h"

namespace game {

/// Something that can be picked up.
class ITakeable {
public:
    virtual ~ITakeable() = default;

    virtual bool CanTook() const = 0;
    /// `onComplete` runs when the taking has played out.
    virtual void Take(engine::Handler<ITakeable&> onComplete) = 0;
};

/// Something that can be turned into currency.
class ISaleable {
public:
    virtual ~ISaleable() = default;

    virtual int Cost() const = 0;
    virtual void Sale() = 0;
};

template <class T>
class ICollector {
public:
    virtual ~ICollector() = default;

    virtual void Collect(T item) = 0;
};

}  // namespace game
