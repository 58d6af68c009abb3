/*
 * Creates popups with their backgrounds and keeps both in two parallel vectors, where equal
 * positions belong together. A request waits one frame in a routine, then Place() builds the pair,
 * puts it on the stack and runs the caller's set-up. A closing popup comes back through
 * ClosePopup() or FastClose(), which take the pair off and then let the background close itself or
 * destroy it.
 */
#include "shell/popups/BaseScreen.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "shell/popups/PopupBackground.h"

namespace shell {

using engine::Ref;

namespace {

constexpr float kFastAnimationSpeed = 100.0f;

void CloseBackground(Ref<PopupBackground> background) {
    // Null means that the popup had no entry on the stack, as when it has been taken off before.
    if (background) {
        background->OnClose();
    }
}

void DestroyBackground(Ref<PopupBackground> background) {
    if (background) {
        engine::Destroy(background->GetObject());
    }
}

}  // namespace

void BaseScreen::Describe(engine::Type<BaseScreen>& type) {
    type.Namespace("Core.UI.Screens.Base");
    type.Field("popupsParentToScale", &BaseScreen::popupsParentToScale);
    type.PlainOperation("ClosePopup", &BaseScreen::ClosePopup);
    type.PlainOperation("FastClose", &BaseScreen::FastClose);
    type.Operation("CloseCurrentPopup", &BaseScreen::CloseCurrentPopup);
    type.Operation("CloseCurrentFast", &BaseScreen::CloseCurrentFast);
}

void BaseScreen::ClosePopup(Popup& popup) {
    CloseBackground(TakeOffStack(popup));
}

void BaseScreen::FastClose(Popup& popup) {
    DestroyBackground(TakeOffStack(popup));
}

void BaseScreen::ClosePopup() {
    CloseBackground(TakeNewestOffStack());
}

void BaseScreen::FastClose() {
    DestroyBackground(TakeNewestOffStack());
}

void BaseScreen::CloseCurrentPopup() {
    if (const Ref<Popup> popup = Newest()) {
        popup->Close();
    }
}

void BaseScreen::CloseCurrentFast() {
    if (const Ref<Popup> popup = Newest()) {
        popup->FastClose();
    }
}

// Both parameters are taken by value because the routine outlives the call that started it;
// references to the caller's temporaries would dangle after the wait.
engine::Routine BaseScreen::OpenNextFrame(Ref<Popup> source, PopupRequest<Popup> request) {
    co_await engine::NextFrame();
    Place(source, request);
}

void BaseScreen::Place(Ref<Popup> source, const PopupRequest<Popup>& request) {
    // Created before the popup and under the same parent, so that the popup lies over it.
    const Ref<PopupBackground> background =
        engine::Instantiate(PopupsConfig::Instance()->PopupsBackground, popupsParentToScale);
    background->OnOpen();
    *CurrentBackground = background;

    const Ref<Popup> popup = engine::Instantiate(source, popupsParentToScale);
    if (const auto animator = popup->GetComponent<engine::Animator>()) {
        animator->SetSpeed(request.needFast ? kFastAnimationSpeed : 1.0f);
    }
    popup->ParentScreen = this;
    popup->Callbacks.Closed.Add(request.onClose);
    if (!request.skipBlackButton) {
        background->Button->OnClick.Add({popup.Get(), &Popup::Close});
    }

    // On the stack before it is set up, so that its background goes even if the set-up closes it.
    _currentPopupsP.push_back(popup);
    // Pushed together with the popup, since TakeOffStack() finds a background by its popup's
    // position.
    _currentPanelsP.push_back(background);
    request.onOpened(*popup);
    // Raised after the set-up, so listeners see the popup with its content filled in.
    PopupOpened->Invoke(*popup);
}

Ref<PopupBackground> BaseScreen::TakeOffStack(Ref<Popup> popup) {
    const auto entry = std::ranges::find(_currentPopupsP, popup);
    if (entry == _currentPopupsP.end()) {
        return nullptr;
    }
    // Popups A, B, C have backgrounds at the same positions, so closing B gives offset 1 and the
    // second background. It is worked out and copied before the erasures, which invalidate both
    // iterators.
    const auto panel = _currentPanelsP.begin() + (entry - _currentPopupsP.begin());
    const Ref<PopupBackground> background = *panel;
    _currentPopupsP.erase(entry);
    _currentPanelsP.erase(panel);
    return background;
}

Ref<PopupBackground> BaseScreen::TakeNewestOffStack() {
    // The empty case is settled first because Newest() throws on an empty stack.
    return _currentPopupsP.empty() ? nullptr : TakeOffStack(Newest());
}

Ref<Popup> BaseScreen::Newest() const {
    if (_currentPopupsP.empty()) {
        throw std::out_of_range("no popup is open");
    }
    return _currentPopupsP.back();
}

}  // namespace shell
