#pragma once

#include "engine/data/Asset.h"

namespace kit {

/// An asset through which objects share one value. It is not saved.
template <class T>
class GameVariableBase : public engine::Asset {
public:
    static void Describe(engine::Type<GameVariableBase>& type) {
        type.Field("Value", &GameVariableBase::Value);
    }

    T Value{};

protected:
    GameVariableBase() = default;
};

class IntVariable : public GameVariableBase<int> {};
class FloatVariable : public GameVariableBase<float> {};

}  // namespace kit
