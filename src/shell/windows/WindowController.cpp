#include "shell/windows/WindowController.h"

namespace shell {

void WindowController::Describe(engine::Type<WindowController>& type) {
    type.Field("windows", &WindowController::_windows);
}

engine::Ref<WindowObject> WindowController::Find(std::string_view name) const {
    for (const engine::Ref<WindowObject>& window : _windows) {
        if (window && window->Name() == name) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace shell
