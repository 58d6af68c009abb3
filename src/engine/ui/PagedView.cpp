/*
 * Slides pages sideways by a single scroll position counted in pages, and keeps a set of toggles
 * matched to the current page. A drag moves the scroll directly; otherwise OnLateFrame eases it
 * towards the page that GoToPage chose. The toggles and the view notify each other, and Show
 * brings the toggles back in line after either one changes.
 */
#include "engine/ui/PagedView.h"

#include "engine/time/Time.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

constexpr float kSwipeToTurn = 0.12f;  ///< In pages.
constexpr float kOverscroll = 0.2f;    ///< Pages that a drag may go past either end.
constexpr float kSettleRate = 14.0f;   ///< Per real second.
constexpr float kSettled = 0.001f;     ///< In pages.

}  // namespace

void PagedView::Describe(Type<PagedView>& type) {
    type.Field("content", &PagedView::_content);
    type.Field("onPageChanged", &PagedView::OnPageChanged);
    type.Operation("GoToPage", &PagedView::GoToPage);
    type.Operation("NextPage", &PagedView::NextPage);
    type.Operation("PreviousPage", &PagedView::PreviousPage);
}

void PagedView::SetPages(const std::vector<Ref<Object>>& pages) {
    for (int index = 0; index < std::ssize(pages); ++index) {
        Transform& page = pages[index]->GetTransform();
        page.SetParent(*_content, Transform::Keep::LocalPose);
        page.SetSiblingIndex(index);
    }
    GoToPage(0);
    // Jumps to the first page instead of sliding there.
    _scroll = 0.0f;
}

int PagedView::PageCount() const {
    return _content->ChildCount();
}

void PagedView::GoToPage(int page) {
    // The inner maximum keeps the range valid when there are no pages, where the result is 0.
    page = Clamp(page, 0, std::max(PageCount() - 1, 0));
    if (page != _page) {
        // Set before the handlers run, so that they already read the new page from CurrentPage.
        _page = page;
        OnPageChanged.Invoke(page);
    }
}

void PagedView::OnLateFrame() {
    if (!_scrollAtPress) {
        const float gap =
            (_scroll - static_cast<float>(_page)) * std::exp(-kSettleRate * Time::RealDelta());
        _scroll = static_cast<float>(_page) + (std::abs(gap) < kSettled ? 0.0f : gap);
    }
    const float width = UiRect::Of(GetTransform()).Size().x;
    for (int index = 0; index < PageCount(); ++index) {
        // At a scroll of 0.25 and a width of 1000, page 0 sits at -250 and page 1 at 750.
        const Vec2 offset((static_cast<float>(index) - _scroll) * width, 0.0f);
        Transform& page = _content->Child(index);
        if (const Ref<UiRect> rect = page.GetComponent<UiRect>()) {
            rect->SetOffset(offset);
        } else {
            page.SetLocalPosition(Vec3(offset, 0.0f));
        }
    }
}

void PagedView::OnDisable() {
    // A drag left open here would keep OnLateFrame from settling once enabled again.
    _scrollAtPress.reset();
}

void PagedView::OnDrag(const PointerEvent& event) {
    const std::optional<PointerEvent> local = event.LocalTo(GetTransform());
    const float width = UiRect::Of(GetTransform()).Size().x;
    if (local && width > 0.0f) {
        // Only the first event of a drag stores the scroll; later ones measure from the same
        // start.
        _scrollAtPress = _scrollAtPress.value_or(_scroll);
        _scroll = Clamp(*_scrollAtPress - (local->position.x - local->pressPosition.x) / width,
                        -kOverscroll, static_cast<float>(PageCount() - 1) + kOverscroll);
    }
}

void PagedView::OnDragEnd(const PointerEvent& /*event*/) {
    // Without a drag under way this is zero, so no page is turned. On a width of 1000, a swipe of
    // 120 units is enough.
    const float swiped = _scroll - _scrollAtPress.value_or(_scroll);
    _scrollAtPress.reset();
    if (std::abs(swiped) >= kSwipeToTurn) {
        GoToPage(_page + (swiped > 0.0f ? 1 : -1));
    }
}

void PageToggles::Describe(Type<PageToggles>& type) {
    type.Field("view", &PageToggles::_view);
    type.Operation("Rebuild", &PageToggles::Rebuild);
}

void PageToggles::Rebuild() {
    const Handler<bool> onToggled{this, &PageToggles::OnToggled};
    _toggles = GetComponentsInChildren<Toggle>();
    for (const Ref<Toggle>& toggle : _toggles) {
        // Removing first keeps a repeated Rebuild from adding the handler twice.
        toggle->OnValueChanged.Remove(onToggled);
        toggle->OnValueChanged.Add(onToggled);
    }
    Show(_view->CurrentPage());
}

void PageToggles::OnStart() {
    _view->OnPageChanged.Add({this, &PageToggles::Show});
    Rebuild();
}

// The event does not say which toggle changed, so this looks for one that is on away from the
// current page. Clicking the current page's toggle off finds none, and the final Show turns it on
// again.
void PageToggles::OnToggled(bool /*on*/) {
    for (int page = 0; page < std::ssize(_toggles); ++page) {
        if (page != _view->CurrentPage() && _toggles[page] && _toggles[page]->IsOn()) {
            _view->GoToPage(page);
        }
    }
    Show(_view->CurrentPage());
}

void PageToggles::Show(int page) {
    for (int index = 0; index < std::ssize(_toggles); ++index) {
        if (_toggles[index]) {
            _toggles[index]->SetOnSilently(index == page);
        }
    }
}

}  // namespace engine
