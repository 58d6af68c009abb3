#pragma once

#include "Sound.h"

namespace synth {

/// Sixteen bars in A minor that loop with no seam: eight of groove, then eight with the tune.
Sound Music();

}  // namespace synth
