/*
 * Starts an effect only when IsActive, which each subclass answers in its own way, differs from
 * the request.
 */
#include "shell/roots/RootProvider.h"

namespace shell {

void RootProvider::TryEnable(engine::Action onComplete) {
    if (!IsActive()) {
        Enable(std::move(onComplete));
    }
}

void RootProvider::TryDisable(engine::Action onComplete) {
    if (IsActive()) {
        Disable(std::move(onComplete));
    }
}

}  // namespace shell
