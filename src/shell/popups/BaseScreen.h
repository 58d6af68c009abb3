#pragma once

#include <string_view>
#include <vector>

#include "foundation/timing/ExtendedComponent.h"
#include "shell/popups/PopupsConfig.h"

namespace shell {

/// How a popup of class T is to be opened.
template <class T>
struct PopupRequest {
    engine::Handler<T&> onOpened;  ///< Sets the new popup up, before its first frame.
    engine::Action onClose;        ///< Runs within the close, however the popup is closed.
    bool skipBlackButton = false;  ///< A tap on the background does not close the popup.
    bool needFast = false;         ///< The popup's own animator runs a hundred times as fast.
};

/// Opens popups from PopupsConfig, each over a background of its own, the newest on top.
///
/// A popup is created in the frame after the request. A template that is missing, or of another
/// class, throws at the request.
class BaseScreen : public foundation::CoreExtendedComponent {
public:
    static void Describe(engine::Type<BaseScreen>& type);

    template <class T>
    void OpenPopup(std::string_view popupName, PopupRequest<T> request = {}) {
        Open(*PopupsConfig::Instance()->GetPopup<T>(popupName), std::move(request));
    }

    template <class T>
    void OpenPopup(PopupRequest<T> request = {}) {
        Open(*PopupsConfig::Instance()->GetPopup<T>(), std::move(request));
    }

    /// For a popup that is closing: takes it off the stack and closes its background. Nothing
    /// happens for one that is not on the stack.
    void ClosePopup(Popup& popup);
    /// The same, destroying the background without its effect.
    void FastClose(Popup& popup);
    /// The same two for the newest entry, if there is one. Its popup is not told.
    void ClosePopup();
    void FastClose();

    /// Close the newest popup. They throw when none is open.
    void CloseCurrentPopup();
    void CloseCurrentFast();

    /// The open popups, oldest first.
    const std::vector<engine::Ref<Popup>>& CurrentPopupsP() const { return _currentPopupsP; }

    /// The background that any screen placed last.
    static inline engine::Global<engine::Ref<PopupBackground>> CurrentBackground;
    /// Raised when any screen has placed a popup.
    static inline engine::Global<engine::Event<Popup&>> PopupOpened;

    engine::Ref<engine::Transform> popupsParentToScale;

private:
    template <class T>
    void Open(T& source, PopupRequest<T> request) {
        const auto setUp = [onOpened = std::move(request.onOpened)](Popup& popup) {
            onOpened(static_cast<T&>(popup));
        };
        StartRoutine(OpenNextFrame(
            source, {setUp, request.onClose, request.skipBlackButton, request.needFast}));
    }

    engine::Routine OpenNextFrame(engine::Ref<Popup> source, PopupRequest<Popup> request);
    void Place(engine::Ref<Popup> source, const PopupRequest<Popup>& request);
    /// Gives the popup's background, if it had an entry.
    engine::Ref<PopupBackground> TakeOffStack(engine::Ref<Popup> popup);
    engine::Ref<PopupBackground> TakeNewestOffStack();
    engine::Ref<Popup> Newest() const;

    std::vector<engine::Ref<Popup>> _currentPopupsP;
    std::vector<engine::Ref<PopupBackground>> _currentPanelsP;  ///< One for each popup.
};

}  // namespace shell
