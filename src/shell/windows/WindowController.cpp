/*
 * Looks windows up by name in the described list: empty entries are skipped, the first match wins,
 * and no match gives null.
 */
#include "shell/windows/WindowController.h"

namespace shell {

void WindowController::Describe(engine::Type<WindowController>& type) {
    type.Field("windows", &WindowController::windows);
}

engine::Ref<WindowObject> WindowController::Find(std::string_view name) const {
    for (const engine::Ref<WindowObject>& window : windows) {
        if (window && window->Name() == name) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace shell
