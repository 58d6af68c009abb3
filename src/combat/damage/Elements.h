#pragma once

#include "engine/core/Enum.h"

namespace combat {

/// The element of a glove and of damage over time. Earth is no element.
enum class ContinuousDamageType { Earth, Fire, Ice, Gravity };
ENGINE_ENUM_NAMES(ContinuousDamageType, Earth, Fire, Ice, Gravity)

/// The element that a hit adds to the combo bar.
enum class EffectType { None, Fire, Ice, Gravity };
ENGINE_ENUM_NAMES(EffectType, None, Fire, Ice, Gravity)

/// The hand that cast a hit.
enum class HandType { None, Left, Right };
ENGINE_ENUM_NAMES(HandType, None, Left, Right)

}  // namespace combat
