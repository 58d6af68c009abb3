#pragma once

#include <string_view>
#include <vector>

#include "shell/NewestInstance.h"
#include "shell/windows/WindowObject.h"

namespace shell {

/// Opens the scene's windows by name.
class WindowController : public engine::Component, public NewestInstance<WindowController> {
public:
    static void Describe(engine::Type<WindowController>& type);

    /// Nothing happens when no window has that name. Throws when the window is no T.
    template <class T>
    void OpenWindow(std::string_view name, engine::Handler<T&> openAction = {},
                    engine::Action closeAction = {}) {
        if (const engine::Ref<WindowObject> window = Find(name)) {
            T& typed = *window.As<T>();
            window->Activete([&](WindowObject&) { openAction(typed); }, std::move(closeAction));
        }
    }

    std::vector<engine::Ref<WindowObject>> windows;

private:
    void OnCreate() override { BecomeInstance(); }

    engine::Ref<WindowObject> Find(std::string_view name) const;
};

}  // namespace shell
