#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace shell {

class DialogException {
public:
    /// Into the log; no dialog opens.
    static void ShowError(std::string_view message) { engine::Log::Error("{}", message); }
};

}  // namespace shell
