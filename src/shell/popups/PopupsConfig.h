#pragma once

#include <string_view>
#include <vector>

#include "foundation/config/ObjectConfig.h"
#include "shell/popups/Popup.h"

namespace shell {

class PopupBackground;

/// The popups' templates. A popup's name is that of its template's object.
class PopupsConfig : public foundation::ObjectConfig<PopupsConfig> {
public:
    static void Describe(engine::Type<PopupsConfig>& type);

    /// The first that is a T. Throws when there is none.
    template <class T>
    engine::Ref<T> GetPopup() const {
        return OfType(engine::TypeOf<T>(), &engine::detail::IsA<T, Popup>).template As<T>();
    }

    /// The first of that name; unset when it is no T. Throws when there is none.
    template <class T>
    engine::Ref<T> GetPopup(std::string_view popupName) const {
        return Named(popupName).As<T>();
    }

    std::vector<engine::Ref<Popup>> popups;
    engine::Ref<PopupBackground> PopupsBackground;

private:
    engine::Ref<Popup> OfType(const engine::TypeInfo& type, bool (*matches)(const Popup&)) const;
    engine::Ref<Popup> Named(std::string_view popupName) const;
};

}  // namespace shell
