#pragma once

#include <optional>
#include <vector>

#include "engine/data/Callbacks.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Toggle;

/// Pages side by side, of which a swipe brings the next one in. The pages are the children of
/// `content`, and each has the whole of this object's rectangle to anchor in. Add a ClipRect.
class PagedView final : public Component, public DragListener {
public:
    static void Describe(Type<PagedView>& type);

    /// Moves the pages under `content`, in that order, and shows the first.
    void SetPages(const std::vector<Ref<Object>>& pages);
    int PageCount() const;
    int CurrentPage() const { return _page; }

    /// Slides there in real time. The index is clamped.
    void GoToPage(int page);
    void NextPage() { GoToPage(_page + 1); }
    void PreviousPage() { GoToPage(_page - 1); }

    Callbacks<int> OnPageChanged;

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    Ref<Transform> _content;

    int _page = 0;
    float _scroll = 0.0f;  ///< In pages.
    std::optional<float> _scrollAtPress;
};

/// One toggle a page, as children of this object: the current page's is on, and a click on another
/// goes to its page.
class PageToggles final : public Component {
public:
    static void Describe(Type<PageToggles>& type);

    /// Takes the toggles that are below this object now.
    void Rebuild();

private:
    void OnStart() override;
    void OnToggled(bool on);
    void Show(int page);

    Ref<PagedView> _view;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
